"""A private desktop to run the installed or built program on, and the means to use it as a
person would from outside: an X server (or a Wayland compositor), a window manager, keys typed
through the server, windows found by title, screenshots.

Every process started here dies with the test: it gets SIGKILL should the test die first, and
is ended when the session closes. A watchdog ends a test that waits too long."""

import contextlib
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


class Failure(Exception):
    """What kept the test from driving the program: the message says which and why."""


def watchdog(seconds):
    """Fails the test, instead of letting it hang, once it has run this long."""

    def expire(_signum, _frame):
        raise Failure(f"watchdog: the test was still running after {seconds} s")

    signal.signal(signal.SIGALRM, expire)
    signal.alarm(seconds)


def poll_until(timeout, done, interval=0.05):
    """What the test waits for happens in other processes: look again until it has happened or
    the time is up. Returns the last value done() gave."""
    deadline = time.monotonic() + timeout
    while True:
        value = done()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


class Session(contextlib.ExitStack):
    """One test's desktop. Use it with `with`: leaving it ends every process it started, the
    program's first, and removes its private home."""

    def __init__(self):
        super().__init__()
        self.dir = tempfile.mkdtemp(prefix="classdemo-desktop-")
        self.callback(shutil.rmtree, self.dir, ignore_errors=True)
        self.home = os.path.join(self.dir, "home")
        self.runtime = os.path.join(self.dir, "runtime")
        os.mkdir(self.home)
        os.mkdir(self.runtime, 0o700)
        self.env = {
            name: value
            for name, value in os.environ.items()
            if not name.startswith(("XDG_", "QT_", "WAYLAND_", "LC_"))
            and name not in ("DISPLAY", "LANG", "LANGUAGE")
        }
        # A home of its own: no settings of the person running the tests reach the program.
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        LANG="C.UTF-8")
        self._children = []

    # -- processes -------------------------------------------------------------------------

    def spawn(self, argv, env=None, name=None, pass_fds=()):
        name = name or os.path.basename(argv[0])
        log = open(os.path.join(self.dir, f"{name}-{len(self._children)}.log"), "w+b")
        self.callback(log.close)
        process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                   preexec_fn=die_with_parent)
        process.log = log
        process.name = name
        self._children.append(process)
        # Ended in reverse order of starting: the program before the server it draws on.
        self.callback(self.end, process)
        return process

    @staticmethod
    def end(process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(3)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    @staticmethod
    def output(process):
        process.log.flush()
        process.log.seek(0)
        return process.log.read().decode(errors="replace")

    # -- X11 -------------------------------------------------------------------------------

    def start_x(self, width=1280, height=800, resources=None):
        """The end-to-end tests' private desktop (classdemo-private-desktop, named in
        $CLASSDEMO_PRIVATE_DESKTOP): Xvfb on a display it picks itself, and openbox with its
        stock key bindings (Alt+F4 closes a window), ready once openbox frames new windows. The
        resources are the X resources a desktop's settings would publish, such as
        {"Xft.dpi": 192}."""
        starter = os.environ.get("CLASSDEMO_PRIVATE_DESKTOP")
        if not starter:
            raise Failure("set CLASSDEMO_PRIVATE_DESKTOP to the built classdemo-private-desktop")
        read_end, write_end = os.pipe()
        desktop = self.spawn([starter, "-displayfd", str(write_end), "-screen",
                              f"{width}x{height}"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise Failure("the private desktop did not start:\n" + self.output(desktop))
        self.env["DISPLAY"] = display
        if resources:
            # Where xrdb would put them; Qt reads its font density and rendering from there.
            self.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                      "RESOURCE_MANAGER",
                      "".join(f"{name}:\t{value}\n" for name, value in resources.items())])

    # -- Wayland ---------------------------------------------------------------------------

    def start_wayland(self, width=1280, height=800):
        """Weston with its headless backend: a Wayland desktop with no screen, on a socket of
        its own in the session's runtime directory."""
        socket = "wayland-classdemo"
        self.compositor = self.spawn(["weston", "--backend=headless-backend.so",
                                      f"--socket={socket}", f"--width={width}",
                                      f"--height={height}", "--idle-time=0", "--no-config"])
        if not poll_until(10, lambda: os.path.exists(os.path.join(self.runtime, socket))):
            raise Failure("weston did not start:\n" + self.output(self.compositor))
        self.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")

    def run(self, argv, check=True, **kwargs):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=20,
                                **kwargs)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed ({result.returncode}): {result.stderr}")
        return result

    def find_windows(self, title):
        """Shown windows whose title is exactly this, oldest first."""
        result = self.run(["xdotool", "search", "--onlyvisible", "--name",
                           "^" + re.escape(title) + "$"], check=False)
        return [int(line) for line in result.stdout.split()]

    def wait_for_window(self, title, program=None, timeout=15):
        def shown():
            if program is not None and program.poll() is not None:
                raise Failure(f"the program ended with {program.returncode} before it showed "
                              f"'{title}':\n" + self.output(program))
            return self.find_windows(title)

        windows = poll_until(timeout, shown)
        if not windows:
            raise Failure(f"no window titled '{title}' within {timeout} s")
        return windows[-1]

    def wait_until_gone(self, window, timeout=10):
        def gone():
            result = self.run(["xdotool", "getwindowname", str(window)], check=False)
            if result.returncode != 0:
                return True
            state = self.run(["xwininfo", "-id", str(window)], check=False).stdout
            return "IsViewable" not in state

        if not poll_until(timeout, gone):
            raise Failure(f"window {window} is still shown after {timeout} s")

    def focused_window(self):
        return int(self.run(["xdotool", "getwindowfocus", "-f"]).stdout.strip())

    def wait_for_focus(self, window, timeout=10):
        if not poll_until(timeout, lambda: self.focused_window() == window):
            raise Failure(f"window {window} did not get the keyboard focus")

    def keys(self, *names):
        """Types keys through XTest, as a keyboard would: they go wherever the focus is."""
        self.run(["xdotool", "key", "--delay", "30", *names])

    def geometry(self, window):
        """The client area in root coordinates: x, y, width, height."""
        out = self.run(["xwininfo", "-id", str(window)]).stdout

        def field(label):
            return int(re.search(label + r":\s+(-?\d+)", out).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def outer_frame(self, window):
        """The client area with the window manager's frame around it: x, y, width, height."""
        x, y, width, height = self.geometry(window)
        out = self.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]).stdout
        found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        left, right, top, bottom = map(int, found.groups()) if found else (0, 0, 0, 0)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def screenshot(self, area=None, settle=5):
        """The screen, or an area of it, as an Image. A window just shown may not have been
        painted yet: it waits until two grabs a moment apart agree and show more than one
        colour, and takes what it has after `settle` seconds."""
        last = self.grab(area)
        deadline = time.monotonic() + settle
        while time.monotonic() < deadline:
            time.sleep(0.1)
            current = self.grab(area)
            if current.pixels == last.pixels and len(set(current.pixels[:: 3 * 97])) > 1:
                return current
            last = current
        return last

    def grab(self, area=None):
        result = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                                env=self.env, capture_output=True, timeout=20)
        if result.returncode != 0:
            raise Failure("import could not grab the screen: " + result.stderr.decode())
        image = Image.from_ppm(result.stdout)
        return image.crop(*area) if area else image

    # -- the program -----------------------------------------------------------------------

    def start_program(self, program, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        return self.spawn([program], env=env, name="classdemo")


def wait_for_exit(session, program, timeout=10):
    try:
        return program.wait(timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program was still running {timeout} s after it was asked to "
                      "close:\n" + session.output(program)) from None


class Image:
    """An RGB picture, as much of one as the tests measure."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @classmethod
    def from_ppm(cls, data):
        # One white space character ends the header: the first pixel may be white space too.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if header is None:
            raise Failure("not an 8-bit PPM picture")
        width, height = int(header.group(1)), int(header.group(2))
        pixels = data[header.end():header.end() + width * height * 3]
        if len(pixels) != width * height * 3:
            raise Failure("the PPM picture is cut short")
        return cls(width, height, pixels)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]

    def crop(self, x, y, width, height):
        rows = [self.pixels[((y + row) * self.width + x) * 3:((y + row) * self.width + x +
                                                                width) * 3]
                for row in range(height)]
        return Image(width, height, b"".join(rows))


def compile_locales(directory, names):
    """Makes glibc locales such as ko_KR.UTF-8 in a directory of their own, to be named in
    LOCPATH: a desktop in that language has its locale, and the machine's stays untouched."""
    for name in names:
        language, charset = name.split(".")
        result = subprocess.run(["localedef", "--no-archive", "-i", language, "-f", charset,
                                 os.path.join(directory, name)], capture_output=True, text=True,
                                timeout=60)
        # localedef warns, and exits with 1, over details of the source that do not matter.
        if not os.path.isdir(os.path.join(directory, name)):
            raise Failure(f"localedef could not make {name}: {result.stderr}")


def program_path():
    """The program under test: $CLASSDEMO_PROGRAM, or the first argument."""
    path = os.environ.get("CLASSDEMO_PROGRAM") or (sys.argv[1] if len(sys.argv) > 1 else "")
    if not path:
        sys.exit("usage: test PROGRAM (or set CLASSDEMO_PROGRAM)")
    return path
