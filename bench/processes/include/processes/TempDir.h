#pragma once

#include <filesystem>
#include <string_view>

namespace processes
{

// A fresh directory under the system's temporary directory, removed with all it holds when the
// object goes away: the programs' and the desktops' logs go here.
class TempDir
{
public:
    explicit TempDir(std::string_view prefix);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace processes
