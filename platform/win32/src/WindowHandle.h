#pragma once

#include "Win32Api.h"
#include "forms/Graphics.h"

#include <string>

namespace win32backend
{

// A window of the system held by the one object of the backend that made it:
// the window's user data points at that object while both are there, so that
// the window's messages find it, and the window goes with it.
class WindowHandle
{
public:
    WindowHandle() = default;
    ~WindowHandle();
    WindowHandle(const WindowHandle&) = delete;
    WindowHandle& operator=(const WindowHandle&) = delete;

    // From now on the window is held here, for `holder`.
    void Take(HWND window, void* holder) noexcept;
    HWND Get() const noexcept { return hwnd_; }

    // The object that holds that window, or null while none does.
    template <class Holder>
    static Holder* HolderOf(HWND window) noexcept
    {
        return reinterpret_cast<Holder*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }

    // In its parent's client area, or on the screen for a top-level window,
    // whose rectangle is the outer one, frame included.
    void SetBounds(const forms::Bounds& bounds) const noexcept;
    void SetText(const std::u16string& text) const;

private:
    HWND hwnd_ = nullptr;
};

} // namespace win32backend
