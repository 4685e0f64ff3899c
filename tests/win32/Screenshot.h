#pragma once

#include <windows.h>

#include <string>

namespace driver
{

// Saves what the screen shows of the window, frame included, as a 24-bit BMP
// file; false if it could not, or if the picture is all one colour, as when
// the window lies partly off the screen.
bool SaveScreenshot(HWND window, const std::wstring& path);

// The characters of the text that the font, with the faces the system links
// to it, draws as it draws a character that no font has: as an empty box, or
// not at all. Blanks are never counted.
std::wstring NotDrawn(const LOGFONTW& font, const std::wstring& text);

} // namespace driver
