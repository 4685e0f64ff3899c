"""The program used as a person uses it, on a private desktop: started until its main window
shows, a box opened by a click and dismissed by a key, the main window closed."""

import os

from desktop_driver import Failure, wait
from program_facts import MAIN_TITLE


def program_path():
    """The program under test: $CLASSDEMO_PROGRAM if set, else the one this build made."""
    path = os.environ.get("CLASSDEMO_PROGRAM") or os.environ.get("CLASSDEMO_BUILT_PROGRAM")
    if not path:
        raise Failure("set CLASSDEMO_PROGRAM to the program to test")
    return path


def start(desktop, program, env=None, title=MAIN_TITLE):
    """Starts the program and waits for its window with this title."""
    run = desktop.start_program(program, env)
    return run, desktop.wait_for_window(title, run)


def open_box(desktop, run, main, point, title):
    """Clicks the main window at the point and waits for a box with the title."""
    desktop.click(main, point)
    return desktop.wait_for_window(title, run, wait.STEP)


def dismiss_box(desktop, box, key):
    """Once the box has the keyboard focus, presses the key and waits for the box to go."""
    desktop.wait_for_focus(box)
    desktop.keys(key)
    desktop.wait_until_gone(box)


def centre(area):
    x, y, width, height = area
    return (x + width // 2, y + height // 2)


def close(desktop, run, main):
    """Asks the main window to close, as the close button does, and waits for the end."""
    desktop.request_close(main)
    return run.wait(wait.EXIT)


def assert_ended_with(exit, code, run):
    """Passes if the program ended with this exit code; otherwise says how it ended and what
    it printed on standard error."""
    assert exit.ended_with(code), (f"expected the program to exit with code {code}, but it "
                                   f"{exit}; its stderr:\n" + run.stderr())
