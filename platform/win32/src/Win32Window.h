#pragma once

#include "GdiObjects.h"
#include "Win32Api.h"
#include "WindowHandle.h"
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
    LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    forms::backend::WindowEvents events_;
    Brush background_{forms::SystemColor::ButtonFace};
    // The control that had the focus when the window was last deactivated.
    HWND focus_ = nullptr;
    int nextId_ = 100; // clear of IDOK and IDCANCEL, which Enter and Escape send
    // Last, so that the window goes before the brush it is drawn with.
    WindowHandle window_;
};

} // namespace win32backend
