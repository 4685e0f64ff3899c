#pragma once

// What the floors show: the same window and box as the program, as the end-to-end tests hold
// the program to them. Texts are UTF-8.

#include "expected/Program.h"

namespace floors
{

inline constexpr auto kMainTitle = expected::kMainTitle;
inline constexpr auto kWindow = expected::kMainWindowArea; // the outer rectangle
inline constexpr auto kButton1 = expected::kButton1;
inline constexpr auto kButton2 = expected::kButton2;

// The family list the program asks fontconfig for, at 12 pixels.
inline constexpr const char* kFontFamilies[] = {"Gulim", "굴림", "Baekmuk Gulim", "NanumGothic"};
inline constexpr int kFontPixels = 12;

// openbox's frame around a resizable window: left, right, top, bottom.
inline constexpr int kFrameLeft = 1;
inline constexpr int kFrameRight = 1;
inline constexpr int kFrameTop = 20;
inline constexpr int kFrameBottom = 5;

} // namespace floors
