#pragma once

#include "Win32Api.h"

#include <string_view>

namespace win32backend
{

// MessageBoxA's call, shown by the wide box: text and caption, code page 949
// bytes, are converted with code page 949 itself, so that they read right
// whatever the system's ANSI code page is. The style is passed on as given.
int ShowWideMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style);

// A failure's message over the program's visible form window, which stays
// disabled until the box is closed; with none visible, a box of its own.
void ShowFailure(ATOM formClass, std::string_view title, std::string_view message);

} // namespace win32backend
