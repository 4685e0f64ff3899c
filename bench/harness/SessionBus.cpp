#include "SessionBus.h"

#include "xdrive/Poll.h"

#include <filesystem>
#include <stdexcept>

namespace bench
{

SessionBus::SessionBus(xdrive::Environment& environment)
{
    const auto runtime = environment.Get("XDG_RUNTIME_DIR");
    if (!runtime)
    {
        throw std::runtime_error("no runtime folder to put the session bus in");
    }
    const std::filesystem::path socket = std::filesystem::path(*runtime) / "bus";
    const std::string address = "unix:path=" + socket.string();
    xdrive::SpawnOptions spawn;
    spawn.argv = {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address};
    spawn.environment = environment;
    daemon_ = std::make_unique<xdrive::ChildProcess>(spawn);
    const bool listening = xdrive::PollUntil(xdrive::milliseconds(5000), [&] {
        std::error_code error;
        return std::filesystem::is_socket(socket, error) || !daemon_->Running();
    });
    if (!listening || !daemon_->Running())
    {
        throw std::runtime_error("dbus-daemon did not start listening at " + address);
    }
    environment.Set("DBUS_SESSION_BUS_ADDRESS", address);
}

} // namespace bench
