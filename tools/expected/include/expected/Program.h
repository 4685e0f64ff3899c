#pragma once

// What the program shows, as a person at 96 dpi would measure and read it: what the tour looks
// for and the end-to-end tests hold it to, the one place these facts are written down for
// whoever tests the program. Texts are UTF-8.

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
inline constexpr std::string_view kMainWindowPicture = "window.png"; // its screenshot's file

struct Button
{
    std::string_view name;
    xdrive::Rect area; // in the main window's client area
    std::string_view caption;
    // The box a click opens: its title, and its text with each line break as '\n'.
    std::string_view boxTitle;
    std::string_view boxText;
    std::string_view boxPicture; // the file a screenshot of the box is saved as
};

inline constexpr Button kButton1{
    "Button1",
    {40, 40, 465, 25},
    "C++에서 구현하고 생성한 클래스를 델파이에서 사용하는 예제 : 눌러 보세용.",
    "알림",
    "C++클래스로 계산한 결과: 3\n\n"
    "이건 C++ String 문자열입니당 : 300\n\n"
    "이건 value 멤버 변수값: 600",
    "box-button1.png"};
inline constexpr Button kButton2{
    "Button2",
    {40, 88, 465, 25},
    "이건 C++로 구현된 클래스를  델파이 유닛에서 생성 사용.", // two spaces, as the layout has them
    "알음",
    "C++클래스로 계산한 결과: 5\n\n"
    "이건 C++ String 문자열입니당 : 500\n\n"
    "이건 value 멤버 변수값: 1000",
    "box-button2.png"};
inline constexpr std::array kButtons{kButton1, kButton2};

} // namespace expected
