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

// The layout's rectangles at 96 pixels per inch: the main window's outer one
// on the screen, and the buttons' in its client area.
inline constexpr RECT kMainWindow{210, 111, 210 + 614, 111 + 192};
inline constexpr RECT kButton1{40, 40, 40 + 465, 40 + 25};
inline constexpr RECT kButton2{40, 88, 40 + 465, 88 + 25};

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

} // namespace expected
