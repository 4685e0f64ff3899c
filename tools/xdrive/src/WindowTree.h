#pragma once

// Window queries that only the library's own sources need: to aim a click, and to say in a
// failure which window was where.

#include "xdrive/Connection.h"
#include "xdrive/Geometry.h"

#include <string>

namespace xdrive
{

// The window's id and title, for messages; it need not exist any more.
std::string DescribeWindow(Connection& connection, WindowId window);

// Every titled window, shown or hidden, in words: for messages that say what was there instead.
std::string DescribeTitledWindows(Connection& connection);

// The innermost window a pointer at this root point would be over.
WindowId WindowAt(Connection& connection, Point rootPoint);

bool IsInside(Connection& connection, WindowId inner, WindowId outer);

} // namespace xdrive
