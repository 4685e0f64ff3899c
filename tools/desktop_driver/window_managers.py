"""The window managers a private desktop can run, each as Debian 12 packages it, started so
that it asks no session manager and draws without a compositor, which Xvfb cannot give it."""


class WindowManager:
    def __init__(self, name, argv, env=None, minimises_ownerless_dialogs=False,
                 needs_session_bus=False, home_files=None):
        self.name, self.argv, self.env = name, argv, env or {}
        # Whether a dialog that no window owns keeps its minimise button, whatever the window's
        # Motif hints ask: the manager's own rule for a window it keeps on the taskbar.
        self.minimises_ownerless_dialogs = minimises_ownerless_dialogs
        # A manager that will not start without a session bus.
        self.needs_session_bus = needs_session_bus
        # Its settings, written into the desktop's private home before it starts.
        self.home_files = home_files or {}


WINDOW_MANAGERS = {wm.name: wm for wm in [
    WindowManager("openbox", ["openbox", "--sm-disable"], minimises_ownerless_dialogs=True),
    WindowManager("xfwm4", ["xfwm4", "--compositor=off", "--sm-client-disable"]),
    WindowManager("metacity", ["metacity", "--sm-disable", "--no-composite"]),
    WindowManager("kwin_x11", ["kwin_x11", "--replace"],
                  {"KWIN_COMPOSE": "N", "QT_QPA_PLATFORM": "xcb"},
                  minimises_ownerless_dialogs=True, needs_session_bus=True),
    # Without its toolbar, whose clock would keep the screen from ever standing still.
    WindowManager("fluxbox", ["fluxbox"], home_files={
        ".fluxbox/init": "session.screen0.toolbar.visible: false\n"
                         "session.screen0.slit.autoHide: true\n"
                         # Its focus goes where it is clicked or given, not with the pointer,
                         # whatever the system's defaults say.
                         "session.screen0.focusModel: ClickFocus\n",
        # And without the wallpaper of Debian's style: with no program to set it, fluxbox says
        # so in an xmessage window that opens a moment after it is ready and takes the focus
        # from whatever window holds it then.
        ".fluxbox/overlay": "background: none\n"}),
]}
