#include "WindowHandle.h"

#include "WideText.h"

namespace win32backend
{

WindowHandle::~WindowHandle()
{
    if (hwnd_ != nullptr)
    {
        // Messages sent while it goes find no object that is going too.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

void WindowHandle::Take(HWND window, void* holder) noexcept
{
    hwnd_ = window;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(holder));
}

void WindowHandle::SetBounds(const forms::Bounds& bounds) const noexcept
{
    SetWindowPos(hwnd_, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowHandle::SetText(const std::u16string& text) const
{
    SetWindowTextW(hwnd_, Wide(text).c_str());
}

} // namespace win32backend
