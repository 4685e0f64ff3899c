#pragma once

#include <filesystem>
#include <string_view>

namespace xdrive
{

// A fresh directory under the system's temporary directory, removed with all it holds when the
// object goes away: X servers, window managers and programs get private homes and logs here.
class TempDir
{
public:
    explicit TempDir(std::string_view prefix);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // A subdirectory that only this user may enter, as XDG_RUNTIME_DIR must be.
    std::filesystem::path MakePrivateSubdir(std::string_view name) const;

private:
    std::filesystem::path path_;
};

} // namespace xdrive
