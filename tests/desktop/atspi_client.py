"""The program as a screen reader sees it: through AT-SPI, on the accessibility bus of the
test's own D-Bus session (run the test under dbus-run-session)."""

import warnings

import pyatspi

from desktop_session import Failure, poll_until

# pyatspi calls libatspi through names it has deprecated; that is for pyatspi to change.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")

# Qt bridges to AT-SPI only when asked; a desktop asks through its settings, a test like this.
ACCESSIBILITY_ON = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


def application(pid, timeout=15):
    """The program's application object, once it shows at least one window."""

    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None

    app = poll_until(timeout, found, interval=0.1)
    if app is None:
        raise Failure(f"process {pid} never showed a window on the accessibility bus")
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


def role_name(role):
    return pyatspi.Atspi.role_get_name(role) if role is not None else "window"


def window(app, role, name, timeout=10):
    """The top-level window of the program with this name, and this role unless it is None."""

    def found():
        for child in app:
            if child is not None and child.name == name and role in (None, child.getRole()):
                return child
        return None

    result = poll_until(timeout, found, interval=0.1)
    if result is None:
        raise Failure(f"no {role_name(role)} named {name!r}; the program shows:\n"
                      + describe(app))
    return result


def wait_until_gone(app, role, name, timeout=10):
    def gone():
        return not any(c is not None and c.getRole() == role and c.name == name for c in app)

    if not poll_until(timeout, gone, interval=0.1):
        raise Failure(f"{name!r} is still shown:\n" + describe(app))


def push_buttons(root):
    return descendants(root, pyatspi.ROLE_PUSH_BUTTON)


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
