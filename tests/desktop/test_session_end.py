"""However a session ends the program, it leaves nothing behind: SIGTERM, SIGINT and SIGHUP (a
closed terminal, a dropped remote session) end it as closing its window does, and then by the
signal itself, so that the shell sees which; the private runtime folder it made goes. SIGQUIT
keeps its meaning: the program ends at once, for a core. Without a display it says why in one
line, telling a DISPLAY that is empty from one that is not set."""

import signal

import pytest

from fresh_x_session import FreshSession


@pytest.fixture
def session(tmp_path):
    with FreshSession(tmp_path) as fresh:
        yield fresh


def runtime_folders(session):
    return sorted(p.name for p in session.temporary.iterdir() if "-runtime-" in p.name)


@pytest.mark.parametrize("number", [signal.SIGTERM, signal.SIGINT, signal.SIGHUP],
                         ids=lambda number: signal.Signals(number).name)
def test_a_signal_that_ends_a_session_ends_the_program_cleanly(session, number):
    program = session.start_program()
    assert session.main_window_shown(program), program.stderr.read()
    assert len(runtime_folders(session)) == 1, "no private runtime folder was made"

    program.send_signal(number)
    assert program.wait(timeout=20) == -number
    said = program.stderr.read()
    assert said.count("\n") <= 1, said
    assert list(session.temporary.iterdir()) == []


def test_sigquit_ends_the_program_at_once_by_itself(session):
    program = session.start_program()
    assert session.main_window_shown(program), program.stderr.read()

    program.send_signal(signal.SIGQUIT)
    assert program.wait(timeout=20) == -signal.SIGQUIT


@pytest.mark.parametrize("display, why", [
    ("", "DISPLAY is empty."),
    (None, "DISPLAY is not set."),
], ids=["empty", "unset"])
def test_without_a_display_the_line_says_what_is_wrong_with_display(session, display, why):
    env = dict(session.env)
    del env["DISPLAY"]
    if display is not None:
        env["DISPLAY"] = display
    session.env = env
    program = session.start_program()
    assert program.wait(timeout=20) == 1
    said = program.stderr.read()
    assert said.count("\n") == 1 and said.endswith(why + "\n"), said
