#pragma once

#include "Measure.h"

#include <optional>
#include <string>
#include <vector>

namespace bench
{

struct Options
{
    int warmUps = 1;
    int rounds = 20;
    Settings settings;
    std::vector<int> checkpoints{100, 1000}; // demonstrations before each memory reading
    std::vector<Subject> subjects;           // the floors first, the measured program last
};

// Parses the command line over the defaults; returns the message to show if it is wrong.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& options);

std::string Usage(const char* program);

} // namespace bench
