"""Runs a command on a private desktop and exits as it did:

    python3 -m desktop_driver [--window-manager NAME|none] [--session-bus] -- COMMAND [ARG...]

The command gets the desktop's environment: its display, a private home, and a session bus
only if asked for or if the window manager needs one."""

import argparse
import subprocess
import sys

from . import Desktop, Failure
from .process import die_with_parent
from .window_managers import WINDOW_MANAGERS


def main():
    parser = argparse.ArgumentParser(prog="python3 -m desktop_driver",
                                     description="Runs a command on a private desktop.")
    parser.add_argument("--window-manager", default="openbox",
                        choices=sorted(WINDOW_MANAGERS) + ["none"])
    parser.add_argument("--session-bus", action="store_true",
                        help="give the desktop a session bus of its own")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("give a command to run")
    manager = None if options.window_manager == "none" else options.window_manager
    session_bus = options.session_bus or bool(
        manager and WINDOW_MANAGERS[manager].needs_session_bus)
    try:
        with Desktop(manager, session_bus=session_bus) as desktop:
            # Killed with the driver, should the driver be killed first.
            code = subprocess.Popen(command, env=desktop.env, preexec_fn=die_with_parent).wait()
    except Failure as failure:
        print(f"desktop_driver: {failure}", file=sys.stderr)
        return 1
    except OSError as error:
        print(f"desktop_driver: cannot run {command[0]}: {error}", file=sys.stderr)
        return 127
    # A command ended by a signal is reported as a shell reports it.
    return code if code >= 0 else 128 - code


if __name__ == "__main__":
    sys.exit(main())
