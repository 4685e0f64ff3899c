"""The window managers a private desktop can run, each as Debian 12 packages it, started so
that it asks no session manager and draws without a compositor, which Xvfb cannot give it."""


class WindowManager:
    def __init__(self, name, argv, env=None, minimises_ownerless_dialogs=False):
        self.name, self.argv, self.env = name, argv, env or {}
        # Whether a dialog that no window owns keeps its minimise button, whatever the window's
        # Motif hints ask: the manager's own rule for a window it keeps on the taskbar.
        self.minimises_ownerless_dialogs = minimises_ownerless_dialogs


WINDOW_MANAGERS = {wm.name: wm for wm in [
    WindowManager("openbox", ["openbox", "--sm-disable"], minimises_ownerless_dialogs=True),
    WindowManager("xfwm4", ["xfwm4", "--compositor=off", "--sm-client-disable"]),
    WindowManager("metacity", ["metacity", "--sm-disable", "--no-composite"]),
    WindowManager("kwin_x11", ["kwin_x11", "--replace"],
                  {"KWIN_COMPOSE": "N", "QT_QPA_PLATFORM": "xcb"},
                  minimises_ownerless_dialogs=True),
    WindowManager("fluxbox", ["fluxbox"]),
]}
