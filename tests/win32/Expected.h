#pragma once

#include <windows.h>

#include "expected/Program.h"

#include <algorithm>
#include <string>
#include <string_view>

// What the program shows (expected/Program.h) as the Windows tests compare it: wide text, which
// the program's code page 949 bytes must decode to, and rectangles as USER32 gives them. Within
// the driver, expected:: names these.
namespace driver::expected
{

// A text as a wide string; the program breaks a box's lines with carriage returns alone.
inline std::wstring Wide(std::u16string_view text)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "wide strings are UTF-16 on Windows");
    std::wstring wide(text.begin(), text.end());
    std::replace(wide.begin(), wide.end(), L'\n', L'\r');
    return wide;
}

inline constexpr RECT AsRect(const geometry::Rect& r)
{
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

inline const std::wstring kMainTitle = Wide(::expected::kMainTitleUtf16);

// The layout's rectangles at 96 pixels per inch: the main window's outer one
// on the screen, and a button's in its client area.
inline constexpr RECT kMainWindow = AsRect(::expected::kMainWindowArea);
using ::expected::Button;
using ::expected::kButtons;
inline constexpr RECT AreaOf(const Button& button)
{
    return AsRect(button.area);
}

// What a button and the box it opens show.
inline std::wstring CaptionOf(const Button& button)
{
    return Wide(button.captionUtf16);
}
inline std::wstring BoxTitleOf(const Button& button)
{
    return Wide(button.boxTitleUtf16);
}
inline std::wstring BoxTextOf(const Button& button)
{
    return Wide(button.boxTextUtf16);
}

// A length of the layout on a screen of that density, rounded half away from zero.
inline int Scaled(int length, int pixelsPerInch)
{
    return MulDiv(length, pixelsPerInch, 96);
}

// The main window there: its size scales, and it opens at its stored place.
inline RECT MainWindowAt(int pixelsPerInch)
{
    const RECT r = kMainWindow;
    return {r.left, r.top, r.left + Scaled(r.right - r.left, pixelsPerInch),
            r.top + Scaled(r.bottom - r.top, pixelsPerInch)};
}

// A button there: its place in the client area and its size scale.
inline RECT ButtonAt(const RECT& r, int pixelsPerInch)
{
    const int left = Scaled(r.left, pixelsPerInch);
    const int top = Scaled(r.top, pixelsPerInch);
    return {left, top, left + Scaled(r.right - r.left, pixelsPerInch),
            top + Scaled(r.bottom - r.top, pixelsPerInch)};
}

} // namespace driver::expected
