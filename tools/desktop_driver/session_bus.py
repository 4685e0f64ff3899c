"""A D-Bus session bus of its own, with a runtime folder of its own: the accessibility bus that
it starts when first asked keeps its socket there, so that buses side by side never meet."""

import os
import re
import subprocess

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


def bus_names(env, which="ListNames"):
    """The names on the session bus of env: those taken (ListNames), or those the bus starts a
    service for when asked (ListActivatableNames); none without a bus."""
    result = subprocess.run(["dbus-send", "--session", "--print-reply",
                             "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus." + which],
                            env=env, capture_output=True, text=True, timeout=wait.STEP)
    return set(re.findall(r'string "([^"]*)"', result.stdout))
