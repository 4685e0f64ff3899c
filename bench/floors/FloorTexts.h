#pragma once

// What the floors show, in UTF-8: the same window and box as the program, taken from what the
// end-to-end tests hold the program to, and the texts it shows.

#include "expected/Program.h"

namespace floors
{

inline constexpr auto mainTitle = expected::mainTitle;
inline constexpr auto window = expected::mainWindowArea; // the outer rectangle
inline constexpr auto button1 = expected::button1;
inline constexpr auto button2 = expected::button2;

inline constexpr const char* button1Caption =
    "C++에서 구현하고 생성한 클래스를 델파이에서 사용하는 예제 : 눌러 보세용.";
inline constexpr const char* button2Caption =
    "이건 C++로 구현된 클래스를  델파이 유닛에서 생성 사용.";

inline constexpr const char* box1Lines[] = {"C++클래스로 계산한 결과: 3", "",
                                            "이건 C++ String 문자열입니당 : 300", "",
                                            "이건 value 멤버 변수값: 600"};
inline constexpr const char* box2Lines[] = {"C++클래스로 계산한 결과: 5", "",
                                            "이건 C++ String 문자열입니당 : 500", "",
                                            "이건 value 멤버 변수값: 1000"};

// The family list the program asks fontconfig for, at 12 pixels.
inline constexpr const char* fontFamilies[] = {"Gulim", "굴림", "Baekmuk Gulim", "NanumGothic"};
inline constexpr int fontPixels = 12;

// openbox's frame around a resizable window: left, right, top, bottom.
inline constexpr int frameLeft = 1;
inline constexpr int frameRight = 1;
inline constexpr int frameTop = 20;
inline constexpr int frameBottom = 5;

} // namespace floors
