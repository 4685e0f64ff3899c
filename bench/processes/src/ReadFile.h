#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace processes
{

// The whole file, or nothing if it cannot be read: used for logs and captured output.
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace processes
