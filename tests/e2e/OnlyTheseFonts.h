#pragma once

#include <filesystem>
#include <vector>

namespace e2e
{

// A face without Hangul, on every machine the tests run on.
inline const std::filesystem::path kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Writes into `folder` a fontconfig configuration that knows these font files and nothing
// else, and returns its file, for FONTCONFIG_FILE.
std::filesystem::path OnlyTheseFonts(const std::filesystem::path& folder,
                                     const std::vector<std::filesystem::path>& files);

} // namespace e2e
