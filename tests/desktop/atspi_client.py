"""The program as a screen reader sees it: through AT-SPI, on the accessibility bus of a
session bus that this test process starts for itself. libatspi keeps the first bus it reaches
for the life of the process, so every desktop of the process that a screen reader looks at
shares this one bus: pass SESSION_BUS to Desktop."""

import atexit
import os
import shutil
import tempfile
import warnings

from desktop_driver import Failure, poll_until, start_session_bus

_folder = tempfile.mkdtemp(prefix="classdemo-bus-")
_bus, SESSION_BUS = start_session_bus(_folder, dict(os.environ))
atexit.register(shutil.rmtree, _folder, ignore_errors=True)
atexit.register(_bus.end)
os.environ["DBUS_SESSION_BUS_ADDRESS"] = SESSION_BUS
os.environ.pop("AT_SPI_BUS_ADDRESS", None)

import pyatspi  # noqa: E402 (reaches the bus named above)
from gi.repository import GLib  # noqa: E402

# pyatspi calls libatspi through names it has deprecated; that is for pyatspi to change.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")

# Qt bridges to AT-SPI only when asked; a desktop asks through its settings, a test like this.
ACCESSIBILITY_ON = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


def refresh():
    """libatspi keeps what it has seen and learns of changes from D-Bus signals, which only a
    main loop delivers: deliver those waiting, and forget the desktop's list of programs, so
    that a program started since is seen."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    pyatspi.Registry.getDesktop(0).clear_cache()


def application(program, timeout=15):
    """The program's application object, once it shows at least one window."""
    pid = program.pid

    def found():
        refresh()
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None

    app = poll_until(timeout, found, interval=0.1)
    if app is None:
        seen = [(a.name, a.get_process_id(), a.childCount) for a in pyatspi.Registry.getDesktop(0)
                if a is not None]
        raise Failure(f"process {pid} never showed a window on the accessibility bus; it has "
                      f"(name, process, windows) {seen}; the program said:\n" +
                      program.stderr())
    return app


def descendants(root, role):
    return pyatspi.findAllDescendants(root, lambda a: a is not None and a.getRole() == role)


def describe(root, depth=0):
    """The tree in words, for failure messages."""
    lines = ["  " * depth + f"{root.getRoleName()} {root.name!r}"]
    for child in root:
        if child is not None:
            lines.append(describe(child, depth + 1))
    return "\n".join(lines)


def top_windows(app):
    """The program's windows as (role, name, accessible). A window that closes while it is
    being asked about is gone, not a failure."""
    windows = []
    for child in app:
        try:
            if child is not None:
                windows.append((child.getRole(), child.name, child))
        except GLib.GError:
            continue
    return windows


def role_name(role):
    return pyatspi.Atspi.role_get_name(role) if role is not None else "window"


def window(app, role, name, timeout=10):
    """The top-level window of the program with this name, and this role unless it is None."""

    def found():
        refresh()
        for child_role, child_name, child in top_windows(app):
            if child_name == name and role in (None, child_role):
                return child
        return None

    result = poll_until(timeout, found, interval=0.1)
    if result is None:
        raise Failure(f"no {role_name(role)} named {name!r}; the program shows:\n"
                      + describe(app))
    return result


def wait_until_gone(app, role, name, timeout=10):
    def gone():
        refresh()
        return (role, name) not in [(r, n) for r, n, _ in top_windows(app)]

    if not poll_until(timeout, gone, interval=0.1):
        raise Failure(f"{name!r} is still shown:\n" + describe(app))


def push_buttons(root):
    return descendants(root, pyatspi.ROLE_PUSH_BUTTON)


def text_parts(root):
    """Every part of the window under root that has the Text interface."""
    return pyatspi.findAllDescendants(
        root, lambda a: a is not None and "Text" in pyatspi.listInterfaces(a))


def texts(root):
    """What each part of the window under root that has the Text interface reads."""
    return [text_of(a) for a in text_parts(root)]


def text_of(accessible):
    """What the Text interface gives, as a screen reader reads and reviews it."""
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def press(accessible):
    """Presses through the Action interface, as a screen reader's activate command does."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() in ("press", "click", "activate"):
            action.doAction(i)
            return
    raise Failure(f"{accessible.name!r} offers no press action, only {names}")
