"""SIGTERM, SIGINT and SIGHUP end the program within a bound however blocked its main thread
is, as on a session bus that takes the connection and never answers, where Qt's accessibility
waits without end as the window is made. The signal still ends it as the shell expects (128
plus its number), and the runtime folder still goes. A second signal ends it at once. (The
usual case, where the event loop answers, is in endings_test.py.)"""

import os
import signal
import socket
import threading
import time

import pytest

from fresh_session import FreshSession

# The program's bound, in seconds, and what a busy machine may add to it.
BOUND = 2
LEEWAY = 3


class MuteBus:
    """A session bus that accepts every connection and never says a word."""

    def __init__(self, path):
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen(16)
        self.address = "unix:path=" + path
        self.held = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        try:
            while True:
                self.held.append(self.listener.accept()[0])
        except OSError:
            pass  # closed

    def close(self):
        self.listener.close()
        for connection in self.held:
            connection.close()


def ended_within(session, seconds):
    exit = session.launched.wait(seconds)
    assert not exit.timed_out, f"still running {seconds} s after the signal"
    return exit


@pytest.fixture
def blocked(program):
    """The program started against a session bus that never answers, a second after it
    started, its main thread held up as it makes its window."""
    with FreshSession(program) as session:
        bus = MuteBus(os.path.join(session.dir, "mute-bus"))
        session.callback(bus.close)
        session.env["DBUS_SESSION_BUS_ADDRESS"] = bus.address
        session.launch()
        time.sleep(1)
        assert session.launched.running(), session.launched.stderr()
        yield session


@pytest.mark.parametrize("number", [signal.SIGTERM, signal.SIGINT, signal.SIGHUP],
                         ids=["Terminate", "Interrupt", "Hangup"])
def test_a_signal_ends_the_blocked_program_within_the_bound(blocked, number):
    blocked.launched.signal(number)
    exit = ended_within(blocked, BOUND + LEEWAY)
    assert exit.signal == number, f"it {exit}"
    assert blocked.temporary_contents() == "", "the runtime folder was left behind"


def test_a_second_signal_ends_it_at_once(blocked):
    started = time.monotonic()
    blocked.launched.signal(signal.SIGTERM)
    time.sleep(0.2)
    blocked.launched.signal(signal.SIGTERM)
    exit = ended_within(blocked, BOUND + LEEWAY)
    assert exit.signal == signal.SIGTERM, f"it {exit}"
    # Well before the bound would have ended it.
    assert time.monotonic() - started < BOUND * 0.75
    assert blocked.temporary_contents() == ""
