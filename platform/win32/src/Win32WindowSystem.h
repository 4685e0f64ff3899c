#pragma once

#include "DialogKeys.h"
#include "Win32Api.h"
#include "forms/backend/Backend.h"

#include <string>

namespace win32backend
{

// USER32's windows and message loop, with MAINICON, the program's own icon
// resource, on every form window.
class Win32WindowSystem final : public forms::backend::WindowSystem
{
public:
    explicit Win32WindowSystem(std::wstring programName);
    ~Win32WindowSystem() override;
    Win32WindowSystem(const Win32WindowSystem&) = delete;
    Win32WindowSystem& operator=(const Win32WindowSystem&) = delete;

    int PixelsPerInchAt(const forms::Bounds& outer) const override;
    std::unique_ptr<forms::backend::WindowPeer>
    MakeWindow(forms::backend::WindowEvents events) override;
    void Run() override;
    void Quit() override;
    void ShowMessageBox(const forms::backend::BoxRequest& box) override;
    void ShowError(std::u16string_view message) override;

private:
    std::wstring programName_;
    ATOM formClass_;
    DialogKeys dialogKeys_;
};

} // namespace win32backend
