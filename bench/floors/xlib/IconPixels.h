#pragma once

#include <cstddef>
#include <vector>

namespace floors
{

// The pixels of a 32x32, 16-colour icon file as _NET_WM_ICON wants them: width, height, then
// one ARGB value a row at a time from the top; empty if the file is not one.
std::vector<unsigned long> IconPixels(const unsigned char* file, std::size_t size);

} // namespace floors
