"""The program started as a new user starts it on a fresh X display: no session bus, no runtime
folder, and a temporary folder of the test's own, so that whatever the program leaves behind
there is seen. A test edits `env` before it starts the program."""

import os
import signal
import tempfile

from desktop_driver import Desktop, Failure, wait
from program_facts import MAIN_TITLE
from using_the_program import assert_ended_with


class FreshSession(Desktop):
    def __init__(self, program, **options):
        super().__init__(session_bus=False, **options)
        self.program = program
        self.temporary = tempfile.mkdtemp(prefix="fresh-session-tmp-", dir=self.dir)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.env["TMPDIR"] = self.temporary
        self.launched = None
        # A failing test may leave what the program started; it goes with the test.
        self.callback(self._end_what_is_left)

    def launch(self):
        """Starts the program without waiting for anything."""
        self.launched = self.start_program(self.program)
        return self.launched

    def start(self):
        """Starts the program and waits for its main window."""
        return self.wait_for_window(MAIN_TITLE, self.launch())

    def wait_for_exit(self):
        return self.launched.wait(wait.EXIT)

    def assert_ended_with(self, exit, code):
        assert_ended_with(exit, code, self.launched)

    def processes_of_this_home(self):
        """Every process that runs with the program's home, the desktop's own aside: what the
        program started and left running, as "pid name"."""
        mark = b"HOME=" + self.env.get("HOME", self.home).encode() + b"\0"
        own = self.own_pids()
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    entries = b"\0" + environ.read()
                with open(f"/proc/{pid}/comm") as comm:
                    name = comm.read().strip()
            except OSError:
                continue  # gone, or not ours to read
            if b"\0" + mark in entries and int(pid) not in own:
                found.append(f"{pid} {name}")
        return found

    def program_pid(self):
        """The running program's process id, found among the processes of its home."""
        # The kernel keeps 15 bytes of a process's name.
        name = os.path.basename(self.program)[:15]
        for process in self.processes_of_this_home():
            pid, _, comm = process.partition(" ")
            if comm == name:
                return int(pid)
        raise Failure(f"the program {name} is not running")

    def temporary_contents(self):
        """What the temporary folder holds, one entry a line."""
        entries = []
        for folder, dirs, files in os.walk(self.temporary):
            entries += [os.path.join(folder, name) + "\n" for name in dirs + files]
        return "".join(sorted(entries))

    def _end_what_is_left(self):
        for process in self.processes_of_this_home():
            try:
                os.kill(int(process.split()[0]), signal.SIGTERM)
            except ProcessLookupError:
                pass


def at_most_one_line(said):
    """Whether the text holds no more than one line, ended by a line feed."""
    return said == "" or (said.count("\n") == 1 and said.endswith("\n"))
