"""The program on a Wayland desktop: weston's headless backend, with Qt's Wayland plug-in. It
starts, both buttons work and the boxes show, as a screen reader sees them through AT-SPI.
There is no X server here at all."""

import contextlib
import os
import re
import shutil
import tempfile
import unittest

import pyatspi

import atspi_client as atspi
from desktop_driver import Child, Failure, poll_until, wait
from program_facts import APP_ID, BUTTONS, MAIN_TITLE, MAIN_WINDOW_AREA
from using_the_program import program_path


# A request on a window's xdg_toplevel in libwayland's log, with the object's number and the
# arguments. libwayland 1.21 writes an object as xdg_toplevel@15, 1.23 as xdg_toplevel#15.
TOPLEVEL_MADE = re.compile(r"get_toplevel\(new id xdg_toplevel[@#](\d+)\)")
TOPLEVEL_REQUEST = re.compile(r"-> xdg_toplevel[@#](\d+)\.(\w+)\(([^)]*)\)")


def toplevel_requests(log):
    """The windows the program made, in order, each as its last arguments of every request
    made on it. The number of a window that is gone may be given to the next one."""
    windows, by_number = [], {}
    for line in log.splitlines():
        if made := TOPLEVEL_MADE.search(line):
            by_number[made[1]] = {}
            windows.append(by_number[made[1]])
        elif (request := TOPLEVEL_REQUEST.search(line)) and request[1] in by_number:
            by_number[request[1]][request[2]] = request[3]
    return windows


@contextlib.contextmanager
def wayland_desktop(width=1280, height=800):
    """Weston with its headless backend, on a socket of its own in a runtime folder of its
    own; yields the environment that puts a program on it."""
    folder = tempfile.mkdtemp(prefix="classdemo-wayland-")
    socket = "wayland-classdemo"
    env = {name: value for name, value in os.environ.items()
           if not name.startswith(("XDG_", "QT_", "WAYLAND_")) and name != "DISPLAY"}
    env.update(XDG_RUNTIME_DIR=folder, HOME=folder, LANG="C.UTF-8",
               DBUS_SESSION_BUS_ADDRESS=atspi.SESSION_BUS)
    compositor = Child(["weston", "--backend=headless-backend.so", f"--socket={socket}",
                        f"--width={width}", f"--height={height}", "--idle-time=0",
                        "--no-config"], env, os.path.join(folder, "weston.log"))
    try:
        if not poll_until(wait.DESKTOP_START,
                          lambda: os.path.exists(os.path.join(folder, socket))):
            raise Failure("weston did not start:\n" + compositor.output())
        yield {**env, "WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"}
    finally:
        compositor.end()
        shutil.rmtree(folder, ignore_errors=True)


class WaylandTest(unittest.TestCase):
    def test_each_button_opens_its_box(self):
        with wayland_desktop() as env:
            # libwayland logs every request the program makes on stderr.
            program = Child([program_path()], {**env, **atspi.ACCESSIBILITY_ON,
                                               "WAYLAND_DEBUG": "1"},
                            os.path.join(env["XDG_RUNTIME_DIR"], "program.log"))
            self.addCleanup(program.end)
            app = atspi.application(program)
            main = atspi.window(app, pyatspi.ROLE_FRAME, MAIN_TITLE)

            # Qt draws the frame here itself: the stored outer size holds the frame, and what
            # lies inside is smaller by its borders and its title bar.
            extents = main.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            _, _, outer_width, outer_height = MAIN_WINDOW_AREA
            self.assertTrue(outer_width - 20 <= extents.width < outer_width and
                            outer_height - 60 <= extents.height < outer_height,
                            f"inside the frame: {extents.width}x{extents.height}; the frame "
                            f"with it should be {outer_width}x{outer_height}")
            for button, accessible in zip(BUTTONS, atspi.push_buttons(main)):
                with self.subTest(button.name):
                    self.assertEqual(accessible.name, button.caption)
                    atspi.press(accessible)
                    box = atspi.window(app, pyatspi.ROLE_ALERT, button.box_title)
                    self.assertEqual(atspi.texts(box), [button.box_text])
                    atspi.press(atspi.push_buttons(box)[0])
                    atspi.wait_until_gone(app, pyatspi.ROLE_ALERT, button.box_title)
            self.assertTrue(program.running(), program.output())
            # The compositor knows each window, the boxes' too, for the program's by the
            # desktop entry it names.
            self.assertEqual(set(re.findall(r'set_app_id\("([^"]*)"\)', program.output())),
                             {APP_ID})
            # Each box is a window of its own, tied to none (a parent would make it the main
            # window's), whose size is fixed, so that the compositor neither resizes nor
            # maximises it.
            toplevels = toplevel_requests(program.output())
            self.assertEqual(len(toplevels), 1 + len(BUTTONS), "one main window and a box for each button")
            for number, box in enumerate(toplevels[1:], 1):
                self.assertNotIn("set_parent", box, f"box {number} has an owner")
                self.assertEqual(box.get("set_min_size"), box.get("set_max_size"))
                self.assertNotEqual(box.get("set_min_size", "0, 0"), "0, 0")
            self.assertNotIn("xcb", program.output(),
                             "the program reached for X11 on a Wayland desktop")

