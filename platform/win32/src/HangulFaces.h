#pragma once

#include "Win32Api.h"

#include <string>

namespace win32backend
{

// True if the font has glyphs of its own for Hangul syllables.
bool HasHangul(HFONT font);

// An installed face that has Hangul, or an empty name if there is none.
std::wstring AnyFaceWithHangul();

} // namespace win32backend
