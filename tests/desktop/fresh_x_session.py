"""The program started as a new user starts it: on an X server of its own (Xvfb, which picks a
free display with -displayfd), with no runtime folder and no session bus unless the test gives
one, a home and a temporary folder of the test's own. Every process started here dies with the
test."""

import contextlib
import os
import signal
import subprocess

from desktop_session import die_with_parent, poll_until

PROGRAM = os.environ.get("CLASSDEMO_PROGRAM", "")

def _as_a_child_of_the_test():
    # The signals a shell may have left ignored are the program's own again.
    die_with_parent()
    for number in (signal.SIGINT, signal.SIGQUIT, signal.SIGHUP, signal.SIGTERM):
        signal.signal(number, signal.SIG_DFL)


def start(argv, **options):
    return subprocess.Popen(argv, preexec_fn=_as_a_child_of_the_test, **options)


class FreshSession(contextlib.ExitStack):
    def __init__(self, folder):
        super().__init__()
        self.home = folder / "home"
        self.temporary = folder / "tmp"
        self.home.mkdir()
        self.temporary.mkdir()
        self.env = {
            name: value for name, value in os.environ.items()
            if not name.startswith(("XDG_", "QT_", "WAYLAND_", "DBUS_", "LC_"))
            and name not in ("DISPLAY", "LANG", "LANGUAGE", "SESSION_MANAGER")
        }
        self.env.update(HOME=str(self.home), TMPDIR=str(self.temporary), LANG="C.UTF-8")

    def __enter__(self):
        super().__enter__()
        read, write = os.pipe()
        # -noreset: the test's own tools come and go as clients, and a server whose last client
        # leaves resets itself and refuses the next one while it does.
        server = start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                        "-nolisten", "tcp", "-noreset"], pass_fds=[write],
                       stderr=subprocess.DEVNULL)
        self.callback(_end, server)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        assert number, "Xvfb did not start"
        self.env["DISPLAY"] = ":" + number
        return self

    def run(self, argv, **options):
        """Starts a helper that ends with the session."""
        process = start(argv, env=self.env, **options)
        self.callback(_end, process)
        return process

    def start_program(self, **env):
        program = start([PROGRAM], env=dict(self.env, **env), stdout=subprocess.DEVNULL,
                        stderr=subprocess.PIPE, text=True)
        self.callback(_end, program)
        return program

    def main_window_shown(self, program, timeout=20):
        """Whether a window of the program is on screen within the time."""
        def shown():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(program.pid)], env=self.env, capture_output=True)
            return found.returncode == 0
        return poll_until(timeout, lambda: shown() or program.poll() is not None) and \
            program.poll() is None

    def private_bus(self):
        """A session bus of the test's own; its address is in the session's environment."""
        bus = self.run(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                        "--print-address=1"], stdout=subprocess.PIPE, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        return self.env["DBUS_SESSION_BUS_ADDRESS"]


def _end(process):
    # Asked first, so that an X server takes its socket and lock file with it.
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
    process.wait()
