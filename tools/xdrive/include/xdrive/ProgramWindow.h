#pragma once

#include "xdrive/Connection.h"
#include "xdrive/Poll.h"
#include "xdrive/Program.h"

#include <string_view>

namespace xdrive
{

// Waits for a shown window with this title while the program runs. A program that ends first
// fails the wait at once, and the Failure carries what the program printed on stderr.
WindowId WaitForProgramWindow(Connection& connection, Program& program, std::string_view title,
                              milliseconds timeout);

} // namespace xdrive
