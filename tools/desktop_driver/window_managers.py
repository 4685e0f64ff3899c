"""The window managers a private desktop can run, each as Debian 12 packages it, started so
that it asks no session manager and draws without a compositor, which Xvfb cannot give it."""


class Service:
    """A program that a desktop session runs beside the window manager for what the manager
    leaves to it: found where the path pattern says, serving once it has its name on the
    session bus."""

    def __init__(self, path, bus_name):
        self.path, self.bus_name = path, bus_name


class WindowManager:
    def __init__(self, name, argv, env=None, minimises_ownerless_dialogs=False,
                 needs_session_bus=False, home_files=None, services=()):
        self.name, self.argv, self.env = name, argv, env or {}
        # Whether a dialog that no window owns keeps its minimise button, whatever the window's
        # Motif hints ask: the manager's own rule for a window it keeps on the taskbar.
        self.minimises_ownerless_dialogs = minimises_ownerless_dialogs
        # A manager that will not start without a session bus.
        self.needs_session_bus = needs_session_bus
        # Its settings, written into the desktop's private home before it starts.
        self.home_files = home_files or {}
        # What must serve before it starts, unless the session bus starts it when asked.
        self.services = services


WINDOW_MANAGERS = {wm.name: wm for wm in [
    WindowManager("openbox", ["openbox", "--sm-disable"], minimises_ownerless_dialogs=True),
    WindowManager("xfwm4", ["xfwm4", "--compositor=off", "--sm-client-disable"]),
    WindowManager("metacity", ["metacity", "--sm-disable", "--no-composite"]),
    # Its keys, Alt+F4 among them, are kglobalaccel's: KDE 5's is started by the session bus
    # when kwin asks for it, KDE 6's (kglobalacceld) only by the Plasma session, before kwin.
    WindowManager("kwin_x11", ["kwin_x11", "--replace"],
                  {"KWIN_COMPOSE": "N", "QT_QPA_PLATFORM": "xcb"},
                  minimises_ownerless_dialogs=True, needs_session_bus=True,
                  services=[Service("/usr/lib/*/libexec/kglobalacceld",
                                    "org.kde.kglobalaccel")]),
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
