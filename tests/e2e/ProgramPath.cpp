#include "ProgramPath.h"

#include <cstdlib>

namespace e2e
{

std::filesystem::path ProgramPath()
{
    if (const char* chosen = std::getenv("CLASSDEMO_PROGRAM"); chosen != nullptr && *chosen != '\0')
    {
        return chosen;
    }
    return CLASSDEMO_PROGRAM_DEFAULT;
}

} // namespace e2e
