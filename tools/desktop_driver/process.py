"""Child processes that cannot outlive the driver: the kernel kills each should the driver die
first, and each is ended when its owner closes. What a child prints goes to a file, so that a
chatty one never blocks on a full pipe and a failure can show what it said."""

import ctypes
import os
import signal
import subprocess

from .wait import Failure

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


class Exit:
    """How a process ended: an exit code, or the signal that ended it."""

    def __init__(self, returncode, timed_out=False):
        self.timed_out = timed_out
        self.code = returncode if returncode >= 0 else None
        self.signal = -returncode if returncode < 0 else None

    def ended_with(self, code):
        return not self.timed_out and self.code == code

    def __repr__(self):
        if self.signal is not None:
            ended = f"was killed by {signal.Signals(self.signal).name}"
        else:
            ended = f"exited with code {self.code}"
        return ("was still running, so it was killed, and " + ended) if self.timed_out else ended


class Child:
    """One child process. Its standard output and error go to one log file unless `stderr`
    names another."""

    def __init__(self, argv, env, log, stderr=None, pass_fds=(), cwd=None):
        self.argv = list(argv)
        self.name = os.path.basename(self.argv[0])
        self._log_path = log
        self._err_path = stderr or log
        out = open(log, "wb")
        err = open(stderr, "wb") if stderr else out
        try:
            self._process = subprocess.Popen(self.argv, env=env, stdin=subprocess.DEVNULL,
                                             stdout=out, stderr=err, pass_fds=pass_fds,
                                             cwd=cwd, preexec_fn=die_with_parent)
        except OSError as error:
            raise Failure(f"cannot start {self.name}: {error}") from None
        finally:
            out.close()
            if stderr:
                err.close()

    @property
    def pid(self):
        return self._process.pid

    def running(self):
        return self._process.poll() is None

    def exit(self):
        """How it ended, or None while it runs."""
        code = self._process.poll()
        return None if code is None else Exit(code)

    def wait(self, timeout):
        """How it ended; killed, and said so, if it has not ended within the timeout."""
        try:
            return Exit(self._process.wait(timeout))
        except subprocess.TimeoutExpired:
            self._process.kill()
            return Exit(self._process.wait(), timed_out=True)

    def signal(self, number):
        if self.running():
            self._process.send_signal(number)

    def end(self, grace=3):
        """SIGTERM first, so that a server may clean up after itself; SIGKILL once grace runs
        out."""
        if self.running():
            self._process.terminate()
            try:
                self._process.wait(grace)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()

    def output(self):
        """What it printed, standard error too unless that went elsewhere."""
        return _read(self._log_path)

    def stderr(self):
        return _read(self._err_path)


def _read(path):
    try:
        with open(path, "rb") as log:
            return log.read().decode(errors="replace")
    except FileNotFoundError:
        return ""
