"""What the driver waits for happens in other processes, so the only way to see it is to look
again. Every wait is bounded: a program that never gets there is a failure that says what was
awaited, never a hang."""

import time

# Far above what the program needs even under the sanitizers on a busy machine.
DESKTOP_START = 20  # each of the X server, the session bus and the window manager
PROGRAM_START = 20  # the program's first window
STEP = 10  # a box to open or go, the focus, a picture to settle
EXIT = 10  # the program to end once asked


class Failure(Exception):
    """What kept the driver from doing what it was asked: the message says which and why."""


def poll_until(timeout, done, interval=0.02):
    """Calls done() until it gives a true value or the time is up, and returns its last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = done()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)
