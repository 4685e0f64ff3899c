"""Runs a command on a private desktop and exits as it did:

    python3 -m desktop_driver [--window-manager NAME|none] [--session-bus] -- COMMAND [ARG...]

The command gets the desktop's environment: its display, a private home, and a session bus
only if asked for or if the window manager needs one.

    python3 -m desktop_driver [--window-manager NAME|none] [--session-bus] --environment-fd N

hands the desktop to a caller that starts its programs itself, such as the benchmark, which
times their start from its own exec: once the desktop is ready, its environment goes to file
descriptor N as NAME=VALUE entries, each ended by a NUL, and N is closed; the desktop stays
until the driver gets SIGTERM or SIGINT. A desktop that does not start closes N with nothing
written, and the reason goes to standard error."""

import argparse
import os
import signal
import subprocess
import sys

from . import Desktop, Failure
from .process import die_with_parent
from .window_managers import WINDOW_MANAGERS


def _end(signal_number, frame):
    raise SystemExit(0)  # so that leaving the desktop ends what it started


def _hand_over(desktop, fd):
    with os.fdopen(fd, "wb") as out:
        out.write(b"".join(os.fsencode(f"{name}={value}") + b"\0"
                           for name, value in desktop.env.items()))
    while True:
        signal.pause()


def main():
    parser = argparse.ArgumentParser(prog="python3 -m desktop_driver",
                                     description="Runs a command on a private desktop.")
    parser.add_argument("--window-manager", default="openbox",
                        choices=sorted(WINDOW_MANAGERS) + ["none"])
    parser.add_argument("--session-bus", action="store_true",
                        help="give the desktop a session bus of its own")
    parser.add_argument("--environment-fd", type=int, metavar="N",
                        help="instead of running a command, write the desktop's environment to "
                             "this file descriptor and keep the desktop until ended")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if bool(command) == (options.environment_fd is not None):
        parser.error("give either a command to run or --environment-fd")
    manager = None if options.window_manager == "none" else options.window_manager
    session_bus = options.session_bus or bool(
        manager and WINDOW_MANAGERS[manager].needs_session_bus)
    if options.environment_fd is not None:
        signal.signal(signal.SIGTERM, _end)
        signal.signal(signal.SIGINT, _end)
    try:
        with Desktop(manager, session_bus=session_bus) as desktop:
            if options.environment_fd is not None:
                _hand_over(desktop, options.environment_fd)
            # Killed with the driver, should the driver be killed first.
            code = subprocess.Popen(command, env=desktop.env, preexec_fn=die_with_parent).wait()
    except Failure as failure:
        print(f"desktop_driver: {failure}", file=sys.stderr)
        return 1
    except OSError as error:
        print(f"desktop_driver: cannot run {command[0] if command else 'the desktop'}: {error}",
              file=sys.stderr)
        return 127
    # A command ended by a signal is reported as a shell reports it.
    return code if code >= 0 else 128 - code


if __name__ == "__main__":
    sys.exit(main())
