"""However the program ends, it ends cleanly: its main window lost by any road ends it with
exit code 0, as closing it does; a signal while boxes are open ends it at once, as the shell
expects of that signal (SIGHUP too, which a closed terminal sends), and SIGQUIT keeps its
meaning; and when the X server goes away, one clear line and exit code 1, with
no core dump, and under the sanitizers no report either. It leaves nothing behind."""

import os
import signal

import pytest

from desktop_driver import wait
from fresh_session import FreshSession, at_most_one_line
from program_facts import BUTTONS
from using_the_program import centre


def open_every_box(session, window):
    for button in BUTTONS:
        session.click(window, centre(button.area))
        session.wait_for_window(button.box_title, session.launched, wait.STEP)


def test_the_main_window_destroyed_by_another_client_ends_the_program_with_zero(program):
    with FreshSession(program) as session:
        session.server.destroy(session.start())
        session.assert_ended_with(session.wait_for_exit(), 0)
        assert session.launched.stderr() == ""


def test_the_main_window_closed_with_boxes_open_ends_the_program_with_zero(program):
    with FreshSession(program) as session:
        window = session.start()
        open_every_box(session, window)
        session.request_close(window)
        session.assert_ended_with(session.wait_for_exit(), 0)


@pytest.mark.parametrize("number", [signal.SIGTERM, signal.SIGINT, signal.SIGHUP],
                         ids=["Terminate", "Interrupt", "Hangup"])
def test_a_signal_with_boxes_open_ends_it_cleanly(program, number):
    with FreshSession(program) as session:
        open_every_box(session, session.start())
        os.kill(session.program_pid(), number)
        exit = session.wait_for_exit()
        assert not exit.timed_out
        # Ended by the signal itself, so that the shell reports 128 plus its number.
        assert exit.signal == number, f"it {exit}"
        assert at_most_one_line(session.launched.stderr())
        assert session.temporary_contents() == ""
        assert session.processes_of_this_home() == []


def test_sigquit_ends_it_at_once_by_itself(program):
    # SIGQUIT asks for a core: the program does not catch it.
    with FreshSession(program) as session:
        session.start()
        os.kill(session.program_pid(), signal.SIGQUIT)
        exit = session.wait_for_exit()
        assert exit.signal == signal.SIGQUIT, f"it {exit}"


def test_a_dead_display_gives_one_line_and_exit_code_one(program):
    # A bare X server: no window manager or bus of the desktop's own to die with it.
    with FreshSession(program, window_manager=None) as session:
        runtime = os.path.join(session.dir, "dead-display-runtime")
        os.mkdir(runtime, 0o700)
        session.env["XDG_RUNTIME_DIR"] = runtime
        session.start()
        session.kill_server()
        exit = session.wait_for_exit()
        said = session.launched.stderr()
        assert exit.ended_with(1), f"it {exit}; its stderr:\n{said}"
        assert said != ""
        assert at_most_one_line(said), said
