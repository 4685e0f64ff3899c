#pragma once

#include "xdrive/Connection.h"

#include <optional>
#include <string>

namespace e2e
{

// What another X client may do to the program's windows, or read from them, on a connection
// of its own.

// Destroys the window, as `xdotool windowclose` does.
void DestroyWindow(const std::string& displayName, xdrive::WindowId window);

// _NET_WM_NAME, which is UTF-8 by definition; nothing if the window has none.
std::optional<std::string> NetWmName(const std::string& displayName, xdrive::WindowId window);

// WM_NAME as a UTF-8 text, converted from whatever encoding its type names, as a tool that
// lists windows by title reads it; nothing if the window has none.
std::optional<std::string> WmNameAsUtf8(const std::string& displayName, xdrive::WindowId window);

} // namespace e2e
