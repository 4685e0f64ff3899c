#include "DisplayCheck.h"

#include <cstdlib>
#include <filesystem>
#include <string>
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

// A Wayland compositor is listening at this name: one under the runtime folder,
// or a path of its own.
bool WaylandIsUp(std::string_view name)
{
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

// Where a Wayland client looks for its compositor.
std::string_view WaylandDisplay()
{
    const std::string_view name = Environment("WAYLAND_DISPLAY");
    return name.empty() ? std::string_view("wayland-0") : name;
}

std::optional<forms::Phrase> WhyNoDisplay(std::unique_ptr<DisplayHold>& held)
{
    const std::string_view platform = Environment("QT_QPA_PLATFORM");
    // Wayland alone, with nothing to fall back on: Qt would only say that no platform could
    // start. A list of platforms ("wayland;xcb") goes on to the next one by itself.
    if (platform.starts_with("wayland") && platform.find(';') == std::string_view::npos &&
        !WaylandIsUp(WaylandDisplay()))
    {
        return forms::Phrase("No Wayland compositor to show the window on at \"%1\".",
                             {forms::Phrase::Verbatim(std::string(WaylandDisplay()))});
    }
    if (platform.empty() && WaylandIsUp(Environment("WAYLAND_DISPLAY")))
    {
        return std::nullopt;
    }
    return ReachDisplay(platform, held);
}

} // namespace

bool WaylandCompositorIsUp()
{
    return WaylandIsUp(WaylandDisplay());
}

DisplayCheck::DisplayCheck() : why_(WhyNoDisplay(display_)) {}

DisplayCheck::~DisplayCheck() = default;

} // namespace qtbackend
