#pragma once

#include "Measure.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench
{

struct Options
{
    int warmUps = 1;
    int rounds = 20;
    Settings settings;
    std::vector<int> checkpoints{100, 1000}; // demonstrations before each memory reading
    int instructionRuns = 1;       // runs under callgrind of each program under each condition
    std::vector<Subject> subjects; // the floors first, the measured program last
    // Each round measures every program under each combination of these, the first of each
    // the one the others are compared with.
    std::vector<std::string> fontSets{"small", "desktop"}; // desktop: all the system's fonts
    std::vector<std::string> windowManagers{"openbox"};
    std::vector<std::vector<std::pair<std::string, std::string>>> environments{{}};
};

// Every combination of the font sets, window managers and environments asked for, named by
// what sets it apart; the small font set is configured by this file.
std::vector<Condition> ConditionsOf(const Options& options,
                                    const std::filesystem::path& smallFontSet);

// Parses the command line over the defaults; returns the message to show if it is wrong.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& options);

std::string Usage(const char* program);

} // namespace bench
