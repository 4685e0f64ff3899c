#pragma once

#include "GdiObjects.h"
#include "Win32Api.h"
#include "forms/backend/Backend.h"

#include <functional>

namespace win32backend
{

// A form's top-level window: sizeable, with a system menu, laid out by the
// layer in pixels of the screen it is on. When the system moves it to a
// screen of another density, the layer lays it out again.
class Win32Window final : public forms::backend::WindowPeer
{
public:
    Win32Window(ATOM windowClass, forms::backend::WindowEvents events);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    void SetBounds(const forms::Bounds& outer) override;
    void SetCaption(const std::u16string& caption) override;
    void SetColor(forms::Color color) override;
    void SetFont(const forms::backend::Typeface& font) override;
    std::unique_ptr<forms::backend::ButtonPeer> MakeButton(std::function<void()> onClick) override;
    void SetTabOrder(const std::vector<forms::backend::ButtonPeer*>& inOrder) override;
    void Show() override;
    void Close() override;

    // The window procedure of every form window.
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;

private:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    HWND hwnd_ = nullptr;
    forms::backend::WindowEvents events_;
    Brush background_{forms::SystemColor::ButtonFace};
    // The control that had the focus when the window was last deactivated.
    HWND focus_ = nullptr;
    int nextId_ = 100; // clear of IDOK and IDCANCEL, which Enter and Escape send
};

} // namespace win32backend
