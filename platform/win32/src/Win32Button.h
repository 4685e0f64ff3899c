#pragma once

#include "GdiObjects.h"
#include "Win32Api.h"
#include "forms/backend/Backend.h"

#include <functional>

namespace win32backend
{

// A BUTTON control on a form window. The form passes its clicks on.
class Win32Button final : public forms::backend::ButtonPeer
{
public:
    Win32Button(HWND parent, int id, std::function<void()> onClick);
    ~Win32Button() override;
    Win32Button(const Win32Button&) = delete;
    Win32Button& operator=(const Win32Button&) = delete;

    void SetBounds(const forms::Bounds& inParent) override;
    void SetCaption(const std::u16string& caption) override;
    void SetFont(const forms::backend::Typeface& font) override;

    HWND Handle() const noexcept { return hwnd_; }
    void Click() const { onClick_(); }

    // The button behind a control of a form window, all of whose controls are these.
    static Win32Button* From(HWND control) noexcept;

private:
    HWND hwnd_;
    std::function<void()> onClick_;
    FontHandle hfont_;
};

} // namespace win32backend
