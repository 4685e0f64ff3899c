#include "Win32Button.h"

#include "WideText.h"
#include "rtl/Exception.h"

namespace win32backend
{

Win32Button::Win32Button(HWND parent, int id, std::function<void()> onClick)
    : hwnd_(CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr)),
      onClick_(std::move(onClick))
{
    if (hwnd_ == nullptr)
    {
        throw Exception("A button could not be made.");
    }
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Button::~Win32Button()
{
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

void Win32Button::SetBounds(const forms::Bounds& inParent)
{
    SetWindowPos(hwnd_, nullptr, inParent.left, inParent.top, inParent.width, inParent.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Button::SetCaption(const std::u16string& caption)
{
    SetWindowTextW(hwnd_, Wide(caption).c_str());
}

void Win32Button::SetFont(const forms::backend::Typeface& font)
{
    FontHandle made = MakeFont(font);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(made.get()), TRUE);
    // Only now is the old font free to go: the control no longer draws with it.
    hfont_ = std::move(made);
}

Win32Button* Win32Button::From(HWND control) noexcept
{
    return reinterpret_cast<Win32Button*>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

} // namespace win32backend
