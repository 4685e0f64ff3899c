#pragma once

// What the program shows, as a person at 96 dpi would measure it: what the
// tour looks for and the end-to-end tests hold it to.

#include "xdrive/Geometry.h"

#include <array>
#include <string_view>

namespace expected
{

inline constexpr std::string_view kMainTitle =
    "Delphi에서 C++로 구현한 클래스를 사용하는 방법 예제.";

// The main window's outer rectangle: its frame under a window manager, the client window
// itself without one.
inline constexpr xdrive::Rect kMainWindowArea{210, 111, 614, 192};

struct Button
{
    std::string_view name;
    xdrive::Rect area; // in the main window's client area
    std::string_view boxTitle;
    std::string_view boxPicture; // the file a screenshot of its box is saved as
};

inline constexpr Button kButton1{"Button1", {40, 40, 465, 25}, "알림", "box-button1.png"};
inline constexpr Button kButton2{"Button2", {40, 88, 465, 25}, "알음", "box-button2.png"};
inline constexpr std::array kButtons{kButton1, kButton2};

} // namespace expected
