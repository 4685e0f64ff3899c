"""A program run under valgrind's callgrind, which counts every instruction it runs: counts do
not move with the machine's load as times do. Callgrind is asked for each count as the program
runs (callgrind_control), and writes the instructions since the last it gave."""

import os
import shutil
import subprocess
import tempfile
import time

from desktop_driver import Failure, poll_until

CONTROL_TIMEOUT = 60  # seconds
IDLE = 1.0  # seconds of processor time standing still


class Callgrind:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="bench-callgrind-")
        self.counts = 0

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        shutil.rmtree(self.dir, ignore_errors=True)

    def runner(self):
        """The command line that runs a program under callgrind, before the program's file."""
        return ["valgrind", "--tool=callgrind", "--quiet",
                "--callgrind-out-file=" + os.path.join(self.dir, "counts")]

    def zero(self, pid):
        """Starts the count afresh."""
        self._control(pid, "--zero")

    def count(self, pid):
        """The instructions, in millions, that the program ran since it started, or since the
        last zero or count."""
        self._control(pid, "--dump")
        self.counts += 1
        path = os.path.join(self.dir, f"counts.{self.counts}")
        with open(path, encoding="utf-8") as counts:
            for line in counts:
                # The events counted are instructions alone, so the totals hold one number.
                if line.startswith("totals:"):
                    return int(line.split()[1]) / 1e6
        raise Failure(f"callgrind wrote no totals to {path}")

    @staticmethod
    def _control(pid, request):
        done = subprocess.run(["callgrind_control", request, str(pid)], capture_output=True,
                              text=True, timeout=CONTROL_TIMEOUT)
        if done.returncode != 0:
            raise Failure(f"callgrind_control {request} exited with code {done.returncode}: "
                          + done.stderr)


def processor_ticks(pid):
    """The processor time the process has used so far, in clock ticks, or None once gone."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8", errors="replace") as file:
            stat = file.read()
    except OSError:
        return None
    # The name in brackets may hold spaces; the fields after it do not.
    fields = stat[stat.rfind(")") + 2:].split()
    return int(fields[11]) + int(fields[12])  # utime and stime, the 14th and 15th fields


def wait_idle(pid, timeout):
    """Under callgrind a program runs many times slower and the screen may stand still while
    it works: done is when its processor time stands still for a second."""
    last = {"ticks": processor_ticks(pid), "since": time.monotonic()}

    def idle():
        ticks = processor_ticks(pid)
        if ticks is None:
            raise Failure("the program ended while it was counted")
        if ticks != last["ticks"]:
            last.update(ticks=ticks, since=time.monotonic())
        return time.monotonic() - last["since"] >= IDLE

    if not poll_until(timeout / 1e9, idle):
        raise Failure("the program never stood idle under callgrind")
