#pragma once

#include "GdiObjects.h"
#include "Win32Api.h"
#include "WindowHandle.h"
#include "forms/backend/Backend.h"

#include <functional>

namespace win32backend
{

// A BUTTON control on a form window. The form passes its clicks on.
class Win32Button final : public forms::backend::ButtonPeer
{
public:
    Win32Button(HWND parent, int id, std::function<void()> onClick);

    void SetBounds(const forms::Bounds& inParent) override;
    void SetCaption(const std::u16string& caption) override;
    void SetFont(const forms::backend::Typeface& font) override;

    HWND Handle() const noexcept { return control_.Get(); }
    void Click() const { onClick_(); }

    // The button behind a control of a form window, all of whose controls are these.
    static Win32Button* From(HWND control) noexcept
    {
        return WindowHandle::HolderOf<Win32Button>(control);
    }

private:
    std::function<void()> onClick_;
    // The font goes after the control, which draws with it until then.
    FontHandle hfont_;
    WindowHandle control_;
};

} // namespace win32backend
