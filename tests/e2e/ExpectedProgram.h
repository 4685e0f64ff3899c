#pragma once

// What the program shows, as a person at 96 dpi would measure it.

#include "xdrive/Geometry.h"

#include <string_view>

namespace e2e
{

inline constexpr std::string_view mainTitle =
    "Delphi에서 C++로 구현한 클래스를 사용하는 방법 예제.";

// The main window's outer rectangle: its frame under a window manager, the client window
// itself without one.
inline constexpr xdrive::Rect mainWindowArea{210, 111, 614, 192};

struct ExpectedButton
{
    std::string_view name;
    xdrive::Rect area; // in the main window's client area
    std::string_view boxTitle;
};

inline constexpr ExpectedButton button1{"Button1", {40, 40, 465, 25}, "알림"};
inline constexpr ExpectedButton button2{"Button2", {40, 88, 465, 25}, "알음"};

} // namespace e2e
