#pragma once

#include "xdrive/ChildProcess.h"
#include "xdrive/Environment.h"

#include <memory>
#include <string>

namespace bench
{

// A D-Bus session bus of its own for one desktop, as a logged-in user has one: without it, Qt's
// accessibility bridge has the bus library start one on the spot (dbus-launch --autolaunch),
// which is another start-up altogether. Listens at $XDG_RUNTIME_DIR/bus, the usual place.
class SessionBus
{
public:
    // Starts the bus and points the environment at it; throws std::runtime_error if it does not
    // come up.
    explicit SessionBus(xdrive::Environment& environment);

private:
    std::unique_ptr<xdrive::ChildProcess> daemon_;
};

} // namespace bench
