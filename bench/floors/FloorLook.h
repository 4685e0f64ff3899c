#pragma once

// How the floors look like the program beyond what it shows (expected/Program.h): the font it
// asks for, and the frame openbox draws around its window.

#include "expected/Program.h"

namespace floors
{

// The family list the program asks fontconfig for, at 12 pixels.
inline constexpr const char* kFontFamilies[] = {"Gulim", "굴림", "Baekmuk Gulim", "NanumGothic"};
inline constexpr int kFontPixels = 12;

// openbox's frame around a resizable window: left, right, top, bottom.
inline constexpr int kFrameLeft = 1;
inline constexpr int kFrameRight = 1;
inline constexpr int kFrameTop = 20;
inline constexpr int kFrameBottom = 5;

} // namespace floors
