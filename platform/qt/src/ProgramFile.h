#pragma once

#include <string>

namespace qtbackend
{

// The program's file name without its extension, as a window list shows it,
// in the file system's own encoding (UTF-8).
std::string ProgramFileStem();

} // namespace qtbackend
