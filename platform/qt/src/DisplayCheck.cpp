#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace qtbackend
{
namespace
{

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// A Wayland compositor is listening where WAYLAND_DISPLAY says: a name under
// the runtime folder, or a path of its own.
bool WaylandIsUp()
{
    const std::string_view name = Environment("WAYLAND_DISPLAY");
    if (name.empty())
    {
        return false;
    }
    std::filesystem::path socket(name);
    if (socket.is_relative())
    {
        const std::string_view runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty())
        {
            return false;
        }
        socket = std::filesystem::path(runtime) / socket;
    }
    std::error_code error;
    return std::filesystem::is_socket(socket, error);
}

} // namespace

std::optional<std::string> WhyNoDisplay()
{
    const std::string_view platform = Environment("QT_QPA_PLATFORM");
    if (!platform.empty() && !platform.starts_with("xcb"))
    {
        // Offscreen, Wayland and the rest answer for themselves.
        return std::nullopt;
    }
    if (platform.empty() && WaylandIsUp())
    {
        return std::nullopt;
    }
    const std::string_view display = Environment("DISPLAY");
    if (display.empty())
    {
        return "No display to show the window on: DISPLAY is not set.";
    }
    xcb_connection_t* connection = xcb_connect(std::string(display).c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
    {
        return "Cannot connect to the display \"" + std::string(display) + "\".";
    }
    return std::nullopt;
}

} // namespace qtbackend
