#include "Win32Button.h"

#include "forms/EPlatformError.h"

namespace win32backend
{

Win32Button::Win32Button(HWND parent, int id, std::function<void()> onClick)
    : onClick_(std::move(onClick))
{
    const HWND made = CreateWindowExW(
        0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (made == nullptr)
    {
        throw forms::EPlatformError(forms::Phrase("A button could not be made."));
    }
    control_.Take(made, this);
}

void Win32Button::SetBounds(const forms::Bounds& inParent)
{
    control_.SetBounds(inParent);
}

void Win32Button::SetCaption(const std::u16string& caption)
{
    control_.SetText(caption);
}

void Win32Button::SetFont(const forms::backend::Typeface& font)
{
    FontHandle made = MakeFont(font);
    // A hidden button is drawn when it shows: redrawing it now would be a round trip for nothing.
    SendMessageW(control_.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(made.get()),
                 IsWindowVisible(control_.Get()));
    // Only now is the old font free to go: the control no longer draws with it.
    hfont_ = std::move(made);
}

} // namespace win32backend
