"""The report box's window as the window manager and other clients see it: a dialog with no
owner that cannot be resized, keeping a taskbar entry of its own; opened on the main window's
monitor, centred there by its outer frame, whatever monitor the pointer is on; and, when
another client destroys it, ended as pressing OK ends it. Read from the X server and through
AT-SPI."""

import pyatspi

import atspi_client as atspi
from desktop_driver import WINDOW_MANAGERS, Desktop, poll_until, wait
from program_facts import BUTTONS, MAIN_TITLE
from using_the_program import assert_ended_with
from using_the_program import close as close_main_window

FIRST, SECOND = BUTTONS[0], BUTTONS[1]

# Two monitors side by side, as RandR 1.5 describes them: name, geometry with its size in mm.
MONITORS = [("left", "1280/338x800/211+0+0"), ("right", "1280/338x800/211+1280+0")]
LEFT_MONITOR_CENTRE = (640, 400)
CENTRED_WITHIN = 4  # pixels, either way

# The _MOTIF_WM_HINTS functions a window may ask for (the first field says they are given).
MWM_FUNCTIONS = {"resize": 0x2, "minimize": 0x8, "maximize": 0x10}

# WM_NORMAL_HINTS: which sizes are given, and where they lie among the fields.
P_MIN_SIZE, P_MAX_SIZE = 0x10, 0x20


def size_hints(server, window):
    """WM_NORMAL_HINTS as {'minimum': (w, h), 'maximum': (w, h)}, what of them is given."""
    fields = server.property(window, "WM_NORMAL_HINTS") or [0] * 9
    hints = {}
    if fields[0] & P_MIN_SIZE:
        hints["minimum"] = (fields[5], fields[6])
    if fields[0] & P_MAX_SIZE:
        hints["maximum"] = (fields[7], fields[8])
    return hints


def motif_functions(server, window):
    fields = server.property(window, "_MOTIF_WM_HINTS")
    return fields[1] if fields and fields[0] & 0x1 else None


def start_with_focus(desktop, program, env=None):
    """Starts the program and waits for its window to hold the keyboard focus, as a user
    waits to see it before pressing a key."""
    run = desktop.start_program(program, env)
    return run, desktop.wait_for_window(MAIN_TITLE, run, focused=True)


def press_for_box(desktop, run):
    """Presses the first button of the window that holds the focus with Space; returns the
    box."""
    desktop.keys("space")
    return desktop.wait_for_window(FIRST.box_title, run, wait.STEP, focused=True)


def close(desktop, run, main, box):
    """Closes the box, which holds the focus, with its key, then the main window as its
    frame's close button does."""
    desktop.keys("Escape")
    desktop.wait_until_gone(box)
    assert_ended_with(close_main_window(desktop, run, main), 0, run)


def test_the_box_is_a_dialog_with_no_owner_and_a_fixed_size(program, window_manager):
    with Desktop(window_manager) as desktop:
        server = desktop.server
        run, main = start_with_focus(desktop, program)
        box = press_for_box(desktop, run)

        assert server.atoms(box, "_NET_WM_WINDOW_TYPE")[0] == "_NET_WM_WINDOW_TYPE_DIALOG"
        assert server.transient_for(box) is None, "the box is tied to another window"
        assert "_NET_WM_STATE_SKIP_TASKBAR" not in server.atoms(box, "_NET_WM_STATE")
        _, _, width, height = server.client_area(box)
        assert size_hints(server, box) == {"minimum": (width, height),
                                           "maximum": (width, height)}
        functions = motif_functions(server, box)
        assert functions is not None, "the box says nothing of what may be done to it"
        for name, bit in MWM_FUNCTIONS.items():
            assert not functions & bit, f"the box lets itself be {name}d"
        # The window manager's answer: some keep minimise for any window with no owner,
        # whatever its Motif hints ask.
        allowed = poll_until(wait.STEP, lambda: server.atoms(box, "_NET_WM_ALLOWED_ACTIONS"))
        for action in ("RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"):
            assert "_NET_WM_ACTION_" + action not in allowed
        assert "_NET_WM_ACTION_CLOSE" in allowed
        minimises = WINDOW_MANAGERS[window_manager].minimises_ownerless_dialogs
        assert ("_NET_WM_ACTION_MINIMIZE" in allowed) == minimises, allowed
        # And the main window takes the keyboard while the box is open, once clicked where it
        # shows no button.
        desktop.click(main, (1, 1))
        desktop.wait_for_focus(main)
        desktop.keys("Tab", "space")
        desktop.wait_for_window(SECOND.box_title, run)
        assert run.running()


def test_on_two_monitors_the_box_opens_centred_on_the_main_windows_monitor(program,
                                                                           window_manager):
    with Desktop(window_manager, width=2560, height=800) as desktop:
        for name, geometry in MONITORS:
            desktop.run(["xrandr", "--setmonitor", name, geometry, "none"])
        run, main = start_with_focus(desktop, program)
        # The pointer on the other monitor; the keyboard presses the button.
        desktop.xdotool("mousemove", "1920", "400")
        box = press_for_box(desktop, run)
        assert desktop.server.transient_for(box) is None, "placing the box gave it an owner"
        x, y, width, height = desktop.server.outer_frame(box)
        centre_x, centre_y = LEFT_MONITOR_CENTRE
        # Centred by its frame, whatever the frame's size: a box centred by its client area,
        # or by a frame guessed before the window manager drew it, lies off by half the
        # difference, which is the title bar's height at most.
        off = (x + width / 2 - centre_x, y + height / 2 - centre_y)
        assert abs(off[0]) <= CENTRED_WITHIN and abs(off[1]) <= CENTRED_WITHIN, \
            f"the box's frame is {width}x{height} at {x},{y}, its centre off by {off}"
        close(desktop, run, main, box)


def test_a_box_destroyed_by_another_client_ends_as_ok_does(program):
    with Desktop(session_bus=atspi.SESSION_BUS) as desktop:
        run, main = start_with_focus(desktop, program, atspi.ACCESSIBILITY_ON)
        app = atspi.application(run)
        box = press_for_box(desktop, run)
        atspi.window(app, pyatspi.ROLE_ALERT, FIRST.box_title)
        desktop.server.destroy(box)
        # Its demonstration ended and the box is gone, not merely off the screen.
        atspi.wait_until_gone(app, pyatspi.ROLE_ALERT, FIRST.box_title)
        desktop.wait_for_focus(main)
        close(desktop, run, main, press_for_box(desktop, run))
        assert run.output() + run.stderr() == ""
