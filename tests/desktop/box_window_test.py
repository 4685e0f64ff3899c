"""The report box's window as the window manager and other clients see it: a dialog with no
owner that cannot be resized, keeping a taskbar entry of its own; opened on the main window's
monitor whatever monitor the pointer is on; and, when another client destroys it, ended as
pressing OK ends it. Seen with xprop, xdotool and AT-SPI, through Xvfb and openbox."""

import re
import unittest

import pyatspi

import atspi_client as atspi
from desktop_session import Session, program_path, wait_for_exit, watchdog
from program_facts import BUTTON1, BUTTON2, MAIN_TITLE

# Two monitors side by side, as RandR 1.5 describes them: name, geometry with its size in mm.
MONITORS = [("left", "1280/338x800/211+0+0"), ("right", "1280/338x800/211+1280+0")]

# The _MOTIF_WM_HINTS functions a window may ask for (the first field says they are given).
MWM_FUNCTIONS = {"resize": 0x2, "minimize": 0x8, "maximize": 0x10}


def atoms(session, window, name):
    out = session.run(["xprop", "-id", str(window), name]).stdout
    return re.findall(r"[A-Z_]{3,}", out.partition("=")[2])


def has_owner(session, window):
    out = session.run(["xprop", "-id", str(window), "WM_TRANSIENT_FOR"]).stdout
    return "not found" not in out


def size_hints(session, window):
    """WM_NORMAL_HINTS as {'minimum': (w, h), 'maximum': (w, h)}, what of them is given."""
    out = session.run(["xprop", "-id", str(window), "WM_NORMAL_HINTS"]).stdout
    return {kind: tuple(map(int, found.groups()))
            for kind in ("minimum", "maximum")
            if (found := re.search(kind + r" size: (\d+) by (\d+)", out))}


def motif_functions(session, window):
    out = session.run(["xprop", "-id", str(window), "_MOTIF_WM_HINTS"]).stdout
    fields = [int(value, 16) for value in re.findall(r"0x[0-9a-f]+", out)]
    return fields[1] if fields and fields[0] & 0x1 else None


class BoxWindowTest(unittest.TestCase):
    def start(self, session, extra_env=None):
        program = session.start_program(program_path(), extra_env)
        main = session.wait_for_window(MAIN_TITLE, program)
        session.wait_for_focus(main)
        return program, main

    def close(self, session, program, main):
        session.keys("Escape")
        session.wait_for_focus(main)
        session.keys("alt+F4")
        self.assertEqual(wait_for_exit(session, program), 0, session.output(program))

    def test_the_box_is_a_dialog_with_no_owner_and_a_fixed_size(self):
        with Session() as session:
            session.start_x()
            program, main = self.start(session)
            session.keys("space")
            box = session.wait_for_window(BUTTON1.box_title, program)
            session.wait_for_focus(box)

            self.assertEqual(atoms(session, box, "_NET_WM_WINDOW_TYPE")[0],
                             "_NET_WM_WINDOW_TYPE_DIALOG")
            self.assertFalse(has_owner(session, box), "the box is tied to another window")
            self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR", atoms(session, box, "_NET_WM_STATE"))
            _, _, width, height = session.geometry(box)
            self.assertEqual(size_hints(session, box),
                             {"minimum": (width, height), "maximum": (width, height)})
            functions = motif_functions(session, box)
            self.assertIsNotNone(functions, "the box says nothing of what may be done to it")
            for name, bit in MWM_FUNCTIONS.items():
                self.assertFalse(functions & bit, f"the box lets itself be {name}d")
            allowed = atoms(session, box, "_NET_WM_ALLOWED_ACTIONS")
            for action in ("RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"):
                self.assertNotIn("_NET_WM_ACTION_" + action, allowed)
            self.assertIn("_NET_WM_ACTION_CLOSE", allowed)
            # And the main window takes the keyboard while the box is open.
            session.run(["xdotool", "windowactivate", "--sync", str(main)])
            session.wait_for_focus(main)
            session.keys("Tab", "space")
            session.wait_for_window(BUTTON2.box_title, program)
            self.assertIsNone(program.poll())

    def test_on_two_monitors_the_box_opens_on_the_main_windows_monitor(self):
        with Session() as session:
            session.start_x(width=2560, height=800)
            for name, geometry in MONITORS:
                session.run(["xrandr", "--setmonitor", name, geometry, "none"])
            program, main = self.start(session)
            # The pointer on the other monitor; the keyboard presses the button.
            session.run(["xdotool", "mousemove", "1920", "400"])
            session.keys("space")
            box = session.wait_for_window(BUTTON1.box_title, program)
            self.assertFalse(has_owner(session, box), "placing the box gave it an owner")
            x, y, width, height = session.outer_frame(box)
            self.assertLess(abs(x + width / 2 - 640), 20, f"the box is at {x}, {y}")
            self.assertLess(abs(y + height / 2 - 400), 20, f"the box is at {x}, {y}")
            session.wait_for_focus(box)
            self.close(session, program, main)

    def test_a_box_destroyed_by_another_client_ends_as_ok_does(self):
        with Session() as session:
            session.start_x()
            program, main = self.start(session, atspi.ACCESSIBILITY_ON)
            app = atspi.application(session, program)
            session.keys("space")
            box = session.wait_for_window(BUTTON1.box_title, program)
            atspi.window(app, pyatspi.ROLE_ALERT, BUTTON1.box_title)
            session.run(["xdotool", "windowclose", str(box)])
            # Its demonstration ended and the box is gone, not merely off the screen.
            atspi.wait_until_gone(app, pyatspi.ROLE_ALERT, BUTTON1.box_title)
            session.wait_for_focus(main)
            session.keys("space")
            session.wait_for_focus(session.wait_for_window(BUTTON1.box_title, program))
            self.close(session, program, main)
            self.assertEqual(session.output(program), "")


if __name__ == "__main__":
    atspi.run_on_private_bus()
    watchdog(110)
    unittest.main(argv=[__file__], verbosity=2, warnings=False)
