#pragma once

#include "Win32Api.h"

#include <string>
#include <string_view>

namespace win32backend
{

// MessageBoxA's call, shown by the wide box: text and caption, code page 949
// bytes, are decoded by the layer, so that they read right whatever the
// system's ANSI code page is. The style is passed on as given.
int ShowWideMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style);

// A failure's message (code page 949) under the program's name, over the
// program's visible form window, which stays disabled until the box is
// closed; with none visible, in a box of its own.
void ShowFailure(ATOM formClass, const std::wstring& programName, std::string_view message);

} // namespace win32backend
