#pragma once

#include <windows.h>

#include "expected/Program.h"

#include <algorithm>
#include <string>
#include <string_view>

// What the program shows (expected/Program.h) as the driver compares it: wide text, which the
// program's code page 949 bytes must decode to, and rectangles as USER32 gives them. Within the
// driver, expected:: names these.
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
inline const std::wstring kButton1Caption = Wide(::expected::kButton1.captionUtf16);
inline const std::wstring kButton2Caption = Wide(::expected::kButton2.captionUtf16);

inline const std::wstring kBox1Caption = Wide(::expected::kButton1.boxTitleUtf16);
inline const std::wstring kBox1Text = Wide(::expected::kButton1.boxTextUtf16);
inline const std::wstring kBox2Caption = Wide(::expected::kButton2.boxTitleUtf16);
inline const std::wstring kBox2Text = Wide(::expected::kButton2.boxTextUtf16);

// The layout's rectangles at 96 pixels per inch: the main window's outer one
// on the screen, and the buttons' in its client area.
inline constexpr RECT kMainWindow = AsRect(::expected::kMainWindowArea);
inline constexpr RECT kButton1 = AsRect(::expected::kButton1.area);
inline constexpr RECT kButton2 = AsRect(::expected::kButton2.area);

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
