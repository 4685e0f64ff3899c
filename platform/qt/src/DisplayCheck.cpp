#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace qtbackend
{
namespace
{

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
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
    if (platform.empty() && !Environment("WAYLAND_DISPLAY").empty())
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
