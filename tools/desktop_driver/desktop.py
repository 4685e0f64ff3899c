"""A private desktop: Xvfb on a display it picks itself (other servers may run on the machine),
a D-Bus session bus of its own, a window manager of the caller's choice, and a private home, so
that a program started on it sees no settings but its own and no other display. Use it with
`with`: leaving it ends every process it started, the programs first, and removes the home."""

import contextlib
import glob
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

from Xlib import X

from . import picture, wait
from .process import Child
from .session_bus import bus_names, start_session_bus
from .wait import Failure, poll_until
from .window_managers import WINDOW_MANAGERS
from .x11 import Server

# What the caller's own desktop sets that must not lead a program elsewhere or rescale it.
_NOT_INHERITED_PREFIXES = ("XDG_", "QT_", "WAYLAND_", "LC_", "DBUS_", "AT_SPI_")
_NOT_INHERITED = ("DISPLAY", "LANG", "LANGUAGE", "XAUTHORITY", "SESSION_MANAGER")


class Program(Child):
    """One run of the program under test: its output and its standard error kept apart."""

    def __init__(self, desktop, path, env, args):
        index = len(desktop.programs)
        super().__init__([path, *args], env, os.path.join(desktop.dir, f"program-{index}.out"),
                         stderr=os.path.join(desktop.dir, f"program-{index}.err"))
        self.path = path


class Desktop(contextlib.ExitStack):
    def __init__(self, window_manager="openbox", width=1024, height=768, session_bus=True,
                 resources=None):
        """window_manager names one of WINDOW_MANAGERS, or is None for a bare server.
        session_bus is True for a bus of the desktop's own, False for none, or the address of
        one to share. resources are the X resources a desktop's settings would publish, such
        as {"Xft.dpi": 192}."""
        super().__init__()
        self.dir = tempfile.mkdtemp(prefix="classdemo-desktop-")
        self.callback(shutil.rmtree, self.dir, ignore_errors=True)
        self.home = self._private_dir("home")
        self.runtime = self._private_dir("runtime")
        self.window_manager = WINDOW_MANAGERS[window_manager] if window_manager else None
        self.programs = []
        self._own = []  # the desktop's own processes: server, bus and window manager
        self.env = {name: value for name, value in os.environ.items()
                    if not name.startswith(_NOT_INHERITED_PREFIXES) and name not in _NOT_INHERITED}
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, LANG="C.UTF-8",
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"))
        try:
            self._start_server(width, height)
            if resources:
                # Where xrdb would put them; Qt reads its font density and rendering there.
                self.server.set_text("RESOURCE_MANAGER", "".join(
                    f"{name}:\t{value}\n" for name, value in resources.items()))
            if session_bus is True:
                self._start_session_bus()
            elif session_bus:
                self.env["DBUS_SESSION_BUS_ADDRESS"] = session_bus
            if self.window_manager:
                self._start_window_manager()
        except BaseException:
            self.close()
            raise

    def _private_dir(self, name):
        path = os.path.join(self.dir, name)
        os.mkdir(path, 0o700)
        return path

    def _spawn(self, argv, env, name, pass_fds=()):
        child = Child(argv, env, os.path.join(self.dir, f"{name}.log"), pass_fds=pass_fds)
        self._own.append(child)
        self.callback(child.end)
        return child

    def _start_server(self, width, height):
        read_end, write_end = os.pipe()
        try:
            xvfb = self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                f"{width}x{height}x24", "-dpi", "96", "-nolisten", "tcp",
                                "-noreset"], os.environ, "Xvfb", pass_fds=(write_end,))
        finally:
            os.close(write_end)  # so that the read sees the end should Xvfb die
        # Xvfb writes the display number it chose, and a line feed, once it takes clients.
        number = b""
        deadline = time.monotonic() + wait.DESKTOP_START
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                if select.select([pipe], [], [], 0.05)[0]:
                    byte = pipe.read(1)
                    if not byte:
                        break
                    number += byte
        if not number.strip():
            raise Failure(f"Xvfb reported no display within {wait.DESKTOP_START} s; its log:\n"
                          + xvfb.output())
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display
        self.server = Server(self.display)
        self.callback(self.server.close)

    def _start_session_bus(self):
        bus, address = start_session_bus(self.runtime, self.env)
        self._own.append(bus)
        self.callback(bus.end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_window_manager(self):
        manager = self.window_manager
        for name, text in manager.home_files.items():
            path = os.path.join(self.home, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as settings:
                settings.write(text)
        for service in manager.services:
            self._start_service(service)
        child = self._spawn(manager.argv, {**self.env, **manager.env}, manager.name)
        # Ready once it has announced itself and frames a window mapped now: a manager that
        # has announced itself may still drop a map request made before its event loop runs.
        announced = poll_until(wait.DESKTOP_START,
                               lambda: not child.running() or self.server.window_manager())
        if not child.running():
            raise Failure(f"{manager.name} {child.exit()} on {self.display}:\n" + child.output())
        if not announced or not self._frames_new_windows():
            raise Failure(f"{manager.name} did not take over {self.display} within "
                          f"{wait.DESKTOP_START} s:\n" + child.output())

    def _start_service(self, service):
        """Starts what the window manager leaves to another program, unless the session bus
        would start it when asked, and waits until it serves."""
        if service.bus_name in bus_names(self.env, "ListActivatableNames"):
            return
        name = os.path.basename(service.path)
        found = sorted(glob.glob(service.path))
        if not found:
            raise Failure(f"{self.window_manager.name} needs {name}, which is not installed")
        child = self._spawn(found[:1], self.env, name)
        if not poll_until(wait.DESKTOP_START, lambda: not child.running() or service.bus_name
                          in bus_names(self.env), interval=0.1) or not child.running():
            raise Failure(f"{name} did not take {service.bus_name} within {wait.DESKTOP_START} "
                          f"s:\n" + child.output())

    def _frames_new_windows(self):
        probe = self.server.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        next_map = 0
        try:
            def managed():
                nonlocal next_map
                if self.server.property(probe.id, "WM_STATE") is not None:
                    return True
                if time.monotonic() >= next_map:
                    probe.unmap()
                    probe.map()
                    self.server.display.flush()
                    next_map = time.monotonic() + 0.3
                return False

            return poll_until(wait.DESKTOP_START, managed)
        finally:
            probe.destroy()
            self.server.display.sync()

    def kill_server(self):
        """Ends the X server at once, as a crash would, under whatever runs on it. The
        driver's own connection goes first."""
        self.server.close()
        self._own[0].signal(signal.SIGKILL)
        self._own[0].wait(wait.EXIT)

    # -- programs ------------------------------------------------------------------------

    def start_program(self, path, env=None, args=()):
        """Starts a program in the desktop's environment, with these variables changed (a
        value of None unsets one)."""
        merged = dict(self.env)
        for name, value in (env or {}).items():
            if value is None:
                merged.pop(name, None)
            else:
                merged[name] = value
        program = Program(self, path, merged, args)
        self.programs.append(program)
        self.callback(program.end)
        return program

    def own_pids(self):
        """The desktop's own processes: those a test does not count as the program's."""
        return {child.pid for child in self._own}

    def wait_for_window(self, title, program=None, timeout=wait.PROGRAM_START, focused=False):
        """A shown window with this title; with `focused`, once it also holds the keyboard
        focus that the window manager hands a new window, as a user waits to see a window
        before typing into it: a key sent before then goes wherever the focus was. A program
        that ends first fails the wait at once, and the failure says what the program
        printed."""
        deadline = time.monotonic() + timeout

        def ended_or_shown():
            if program is not None and not program.running():
                return "ended"
            return self.server.find_windows(title)

        found = poll_until(timeout, ended_or_shown)
        if found and found != "ended":
            if focused:
                self.wait_for_focus(found[0], max(0, deadline - time.monotonic()))
            return found[0]
        said = ""
        if program is not None:
            stderr = program.stderr()
            said = "; its stderr:\n" + stderr if stderr else "; it printed nothing on stderr"
            if not program.running():
                raise Failure(f"the program {program.exit()} before showing a window titled "
                              f'"{title}"' + said)
        raise Failure(f'no window titled "{title}" within {timeout} s; '
                      + self.server.describe_windows() + said)

    def wait_until_gone(self, window, timeout=wait.STEP):
        self.server.wait_until_gone(window, timeout)

    def wait_for_focus(self, window, timeout=wait.STEP):
        self.server.wait_for_focus(window, timeout)

    # -- input, through XTEST as a mouse and a keyboard would send it ---------------------

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                                text=True, timeout=wait.STEP)
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)} failed: {result.stderr}")

    def click(self, window, point):
        """Left click at a point of the window's client area. Fails if the point lies outside
        it or another window keeps covering it, since the click would land elsewhere."""
        client = self.server.client_area(window)
        x, y = client[0] + point[0], client[1] + point[1]
        where = f"point {point} of {self.server.describe(window)}"
        if not (0 <= point[0] < client[2] and 0 <= point[1] < client[3]):
            raise Failure(f"{where} lies outside its client area {client}")
        # A window that has just gone may leave its frame a moment longer, as a person would
        # see it fade before clicking; one that stays is in the way for real.
        if not poll_until(2, lambda: self.server.is_inside(self.server.window_at(x, y), window)):
            raise Failure(f"{where} is covered by "
                          + self.server.describe(self.server.window_at(x, y)))
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def keys(self, *names):
        """Types keys, such as "Return" or "alt+F4": they go wherever the focus is."""
        self.xdotool("key", "--delay", "30", *names)

    def activate(self, window):
        self.server.activate(window)

    def request_close(self, window):
        self.server.request_close(window)

    # -- what the screen shows -----------------------------------------------------------

    def screenshot(self, area, timeout=wait.STEP):
        return picture.screenshot(self.server, area, timeout)

    def run(self, argv, check=True, env=None):
        """A command on this desktop, such as xrandr, for what it prints; env changes its
        environment."""
        result = subprocess.run(argv, env={**self.env, **(env or {})}, capture_output=True,
                                text=True, timeout=wait.STEP)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed ({result.returncode}): {result.stderr}")
        return result
