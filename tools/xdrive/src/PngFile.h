#pragma once

// Separate from the Xlib sources: Qt's headers and Xlib's macros do not mix.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace xdrive
{

// Writes 0xRRGGBB pixels, row after row, as a PNG file; false if it cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint32_t>& pixels);

} // namespace xdrive
