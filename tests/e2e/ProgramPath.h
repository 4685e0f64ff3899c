#pragma once

#include <filesystem>

namespace e2e
{

// The program under test: $CLASSDEMO_PROGRAM if set, else the one this build made.
std::filesystem::path ProgramPath();

} // namespace e2e
