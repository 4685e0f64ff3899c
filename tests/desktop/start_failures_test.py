"""Where the program cannot start, it says so in one line of its own on standard error and
exits with 1: with no display, asked for a window system that cannot be had, and, built with a
layout that has a mistake in it, in a box titled with the program's name."""

import os
import tempfile

import pytest

from desktop_driver import Child, Desktop, wait
from program_facts import MAIN_TITLE
from using_the_program import assert_ended_with, dismiss_box, start


def run_without_display(program, settings):
    """Runs the program with no display and these variables set, and returns how it ended and
    what it printed on standard error."""
    with tempfile.TemporaryDirectory(prefix="no-display-") as folder:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(XDG_RUNTIME_DIR=runtime, **settings)
        run = Child([program], env, os.path.join(folder, "out"),
                    stderr=os.path.join(folder, "err"))
        exit = run.wait(wait.EXIT)
        return exit, run.stderr()


def assert_one_line_saying(said, words):
    assert said.count("\n") == 1 and said.endswith("\n"), "not one line:\n" + said
    for word in words:
        assert word in said, f'no "{word}" in: {said}'


def test_without_display_it_says_so_in_one_line_and_exits_with_one(program):
    exit, said = run_without_display(program, {})
    assert exit.ended_with(1), f"it {exit}; its stderr:\n{said}"
    assert said.count("\n") == 1, said
    assert len(said) > 1 and said.endswith("\n"), "not one complete line: " + said


@pytest.mark.parametrize("settings, words", [
    ({}, ["DISPLAY is not set"]),
    ({"DISPLAY": ""}, ["DISPLAY is empty"]),
    ({"QT_QPA_PLATFORM": "nosuchplatform"}, ["nosuchplatform", "xcb", "offscreen"]),
    ({"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "no-compositor-here"},
     ["Wayland", "no-compositor-here"]),
], ids=["NoDisplaySaysItIsNotSet", "AnEmptyDisplaySaysItIsEmpty",
        "UnknownPlatformNamesTheOneAskedForAndThoseThereAre", "WaylandWithoutCompositor"])
def test_a_window_system_it_cannot_have_is_refused_in_one_line(program, settings, words):
    exit, said = run_without_display(program, settings)
    assert exit.ended_with(1), f"it {exit}"
    assert_one_line_saying(said, words)


# The failure is shown once, in a box titled with the program's name, and once the user has
# read it the program ends, reporting failure.
def test_a_broken_layout_is_shown_and_the_program_exits_with_one():
    broken = os.environ["CLASSDEMO_BROKEN_PROGRAM"]
    with Desktop() as desktop:
        run, box = start(desktop, broken, title=os.path.basename(broken))
        assert desktop.server.find_windows(MAIN_TITLE) == [], \
            "the main window must not open from a broken layout"
        dismiss_box(desktop, box, "Return")
        assert_ended_with(run.wait(wait.EXIT), 1, run)
