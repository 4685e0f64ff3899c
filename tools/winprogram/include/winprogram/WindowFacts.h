#pragma once

#include <windows.h>

#include <string>

namespace winprogram
{

// The class of the system's message boxes.
inline constexpr wchar_t kBoxClass[] = L"#32770";

// What any window tells of itself: its text, its class and its rectangle on the screen.
std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);
RECT ScreenRect(HWND window);

} // namespace winprogram
