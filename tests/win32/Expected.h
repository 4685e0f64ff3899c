#pragma once

#include <windows.h>

#include <string>

// What the program shows, written here as UTF-16 text by hand: the boxes'
// texts are what the program's code page 949 bytes must decode to.
namespace expected
{

inline const std::wstring kMainTitle = L"Delphi에서 C++로 구현한 클래스를 사용하는 방법 예제.";
inline const std::wstring kButton1Caption =
    L"C++에서 구현하고 생성한 클래스를 델파이에서 사용하는 예제 : 눌러 보세용.";
inline const std::wstring kButton2Caption =
    L"이건 C++로 구현된 클래스를  델파이 유닛에서 생성 사용.";

inline const std::wstring kBox1Caption = L"알림";
inline const std::wstring kBox1Text = L"C++클래스로 계산한 결과: 3\r\r"
                                      L"이건 C++ String 문자열입니당 : 300\r\r"
                                      L"이건 value 멤버 변수값: 600";
inline const std::wstring kBox2Caption = L"알음";
inline const std::wstring kBox2Text = L"C++클래스로 계산한 결과: 5\r\r"
                                      L"이건 C++ String 문자열입니당 : 500\r\r"
                                      L"이건 value 멤버 변수값: 1000";

// At 96 pixels per inch: the main window's outer rectangle on the screen, and
// the buttons' in its client area.
inline constexpr RECT kMainWindow{210, 111, 210 + 614, 111 + 192};
inline constexpr RECT kButton1{40, 40, 40 + 465, 40 + 25};
inline constexpr RECT kButton2{40, 88, 40 + 465, 88 + 25};

} // namespace expected
