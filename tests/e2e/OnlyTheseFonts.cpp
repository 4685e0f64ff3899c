#include "OnlyTheseFonts.h"

#include <fstream>

namespace e2e
{

std::filesystem::path OnlyTheseFonts(const std::filesystem::path& folder,
                                     const std::vector<std::filesystem::path>& files)
{
    // Each font linked into a folder of its own, which the configuration names alone.
    const auto fonts = folder / "fonts";
    std::filesystem::create_directories(fonts);
    for (const auto& file : files)
    {
        std::filesystem::create_symlink(file, fonts / file.filename());
    }
    const auto config = folder / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                             "\"fonts.dtd\">\n<fontconfig>\n  <dir>"
                          << fonts.string() << "</dir>\n  <cachedir>" << (folder / "cache").string()
                          << "</cachedir>\n</fontconfig>\n";
    return config;
}

} // namespace e2e
