"""Drives a built program from outside, as a person at a Linux desktop would: a private X
desktop (Xvfb, a session bus and a window manager of the caller's choice), the program started
and stopped with its exit code and output, windows found by title, their geometry and
properties, clicks and keys through XTEST, screenshots, and a bound on every wait."""

from .desktop import Desktop, Program
from .picture import Image, png_size
from .process import Child, Exit
from .session_bus import start_session_bus
from .wait import Failure, poll_until
from .window_managers import WINDOW_MANAGERS
from . import wait
