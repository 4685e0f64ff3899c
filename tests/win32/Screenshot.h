#pragma once

#include <windows.h>

#include <string>

namespace driver
{

// Saves what the screen shows of the window, frame included, as a 24-bit BMP
// file; false if it could not, or if the picture is all one colour, as when
// the window lies partly off the screen.
bool SaveScreenshot(HWND window, const std::wstring& path);

} // namespace driver
