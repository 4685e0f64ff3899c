#include "ProgramFile.h"

#include <filesystem>
#include <system_error>

namespace qtbackend
{

std::string ProgramFileStem()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || path.stem().empty())
    {
        return "classdemo";
    }
    return path.stem().string();
}

} // namespace qtbackend
