#include "Resident.h"

#include <fstream>
#include <string>

namespace bench
{

long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.starts_with("VmRSS:"))
        {
            return std::stol(line.substr(6)); // "VmRSS:    33404 kB"
        }
    }
    return -1;
}

} // namespace bench
