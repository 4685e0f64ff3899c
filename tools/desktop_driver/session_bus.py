"""A D-Bus session bus of its own, with a runtime folder of its own: the accessibility bus that
it starts when first asked keeps its socket there, so that buses side by side never meet."""

import os

from . import wait
from .process import Child
from .wait import Failure, poll_until


def start_session_bus(folder, env):
    """Starts dbus-daemon on a socket in the folder, and returns the process and its address.
    The bus starts the services it is asked for in env, with the folder as their runtime
    folder."""
    socket = os.path.join(folder, "bus")
    address = "unix:path=" + socket
    bus = Child(["dbus-daemon", "--session", "--nofork", "--address=" + address],
                {**env, "XDG_RUNTIME_DIR": folder}, os.path.join(folder, "dbus-daemon.log"))
    if not poll_until(wait.DESKTOP_START, lambda: os.path.exists(socket) or not bus.running()):
        bus.end()
        raise Failure(f"the session bus did not start within {wait.DESKTOP_START} s:\n"
                      + bus.output())
    if not bus.running():
        raise Failure(f"the session bus {bus.exit()}:\n" + bus.output())
    return bus, address
