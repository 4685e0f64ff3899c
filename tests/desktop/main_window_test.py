"""The main window where the layout puts it, framed by each window manager or by none, and
closing it ends the program with code 0."""

import pytest

from desktop_driver import Desktop, poll_until, wait
from program_facts import MAIN_TITLE, MAIN_WINDOW_AREA
from using_the_program import assert_ended_with, close, start


def check_outer_rectangle(desktop, program, framed):
    _, main = start(desktop, program)
    # The window manager frames and places the window after it is mapped, and the program may
    # adjust to the frame it gets, so the rectangle is read until it settles there.
    poll_until(wait.STEP, lambda: desktop.server.outer_frame(main) == MAIN_WINDOW_AREA)
    server = desktop.server
    extents = server.frame_extents(main)
    assert server.outer_frame(main) == MAIN_WINDOW_AREA, (
        f"client area {server.client_area(main)}, frame extents (left, right, top, bottom) "
        f"{extents}")
    if framed:
        assert extents != (0, 0, 0, 0), f"{desktop.window_manager.name} put no frame around it"
    assert len(server.find_windows(MAIN_TITLE)) == 1


def test_outer_rectangle_is_the_one_laid_out(program, window_manager):
    with Desktop(window_manager) as desktop:
        check_outer_rectangle(desktop, program, framed=True)


def test_outer_rectangle_is_the_one_laid_out_without_window_manager(program):
    with Desktop(None) as desktop:
        check_outer_rectangle(desktop, program, framed=False)


@pytest.mark.parametrize("manager", ["openbox", None], ids=["openbox", "none"])
def test_closing_it_ends_the_program_with_code_zero(program, manager):
    with Desktop(manager) as desktop:
        run, main = start(desktop, program)
        assert_ended_with(close(desktop, run, main), 0, run)
