#pragma once

#include <windows.h>

#include <string>

namespace driver
{

// Saves what the screen shows of the window, frame included, as a 24-bit BMP
// file; false if it could not.
bool SaveScreenshot(HWND window, const std::wstring& path);

} // namespace driver
