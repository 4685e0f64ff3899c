"""Watches one X display from outside, as a camera on the screen would: which windows are shown
with which titles, and when and where pixels change, as the DAMAGE extension reports them.
Every event is stamped with the time this process read it from the server (time.monotonic_ns,
the clock the programs' exec is stamped with too), and events are read as they arrive. Input
goes in through XTEST, as from a real mouse and keyboard."""

import select
import time
from dataclasses import dataclass

from Xlib import X, XK
from Xlib.ext import damage, xtest

from desktop_driver import Failure
from desktop_driver.x11 import Server


def now():
    return time.monotonic_ns()


def ms(nanoseconds):
    return nanoseconds / 1e6


def intersects(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3]
            and b[1] < a[1] + a[3] and a[2] > 0 and a[3] > 0 and b[2] > 0 and b[3] > 0)


class _StampedEvents(list):
    """python-xlib's queue of the events it has read, each stamped as it comes in: the replies
    to the watch's own questions bring events with them, which would otherwise be stamped only
    once the watch got round to them."""

    def append(self, event):
        event.read_at = now()
        super().append(event)


@dataclass
class ShownWindow:
    """A top-level window as the user sees it: on screen from the moment its window manager's
    frame (or the window itself, with no frame) was mapped. Areas are x, y, width, height in
    root coordinates."""

    client: int  # the program's own window
    top: int  # the frame around it, or the client itself
    title: str
    mapped_at: int
    client_area: tuple
    outer_area: tuple  # the frame included
    gone: bool = False


class ScreenWatch:
    def __init__(self, display_name):
        self.server = Server(display_name)
        self.display = self.server.display
        # Windows of the measured programs come and go at any moment, so a request on one may
        # fail with BadWindow: on this connection that is an answer, not a fault.
        self.display.set_error_handler(lambda error, request: None)
        if not self.display.has_extension("DAMAGE") or not self.display.has_extension("XTEST"):
            self.server.close()
            raise Failure(f"the X server on {display_name} lacks the DAMAGE or XTEST extension")
        if not isinstance(self.display.display.event_queue, list):
            raise Failure("this python-xlib keeps its events otherwise than the watch reads them")
        self.display.display.event_queue = _StampedEvents(self.display.display.event_queue)
        self.display.damage_query_version()
        self.damage_event = self.display.query_extension("DAMAGE").first_event
        self.root = self.server.root.id
        self.server.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        # The root's damage takes in every window on it: a change anywhere on screen is
        # reported, each drawing request as its own rectangle.
        self.server.root.damage_create(damage.DamageReportRawRectangles)
        self.display.sync()
        self.client_of_frame = {}
        # Wine's virtual desktops: a window on the root that holds a program's top-level
        # windows as its own children, watched as the root is.
        self.desktops = set()
        self.shown = []
        self.damage = []  # (time, area)
        self.last_damage = 0

    def close(self):
        self.server.close()

    # -- reading the events ----------------------------------------------------------------

    def pump_once(self, deadline):
        """Waits for events until the deadline and handles all that came; False if the wait ran
        out."""
        if not self.display.pending_events():
            left = (deadline - now()) / 1e9
            if left <= 0 or not select.select([self.display], [], [], left)[0]:
                return False
        while self.display.pending_events():
            event = self.display.next_event()
            self._handle(event, event.read_at)
        return True

    def pump_until(self, deadline, done):
        while True:
            if done():
                return True
            if now() >= deadline or not self.pump_once(deadline):
                return bool(done())

    def _top_level(self, parent):
        return parent == self.root or parent in self.desktops

    def _handle(self, event, at):
        if event.type == self.damage_event:
            area = event.area
            self.damage.append((at, (area.x, area.y, area.width, area.height)))
            self.last_damage = at
        elif event.type == X.ReparentNotify:
            if event.event.id == self.root and event.parent.id != self.root:
                self.client_of_frame[event.parent.id] = event.window.id
        elif event.type == X.MapNotify:
            if self._top_level(event.event.id):
                self._mapped(event.window.id, at)
        elif event.type == X.ConfigureNotify:
            if self._top_level(event.event.id):
                self._moved(event.window.id)
        elif event.type in (X.UnmapNotify, X.DestroyNotify):
            if self._top_level(event.event.id):
                for window in self.shown:
                    if event.window.id in (window.top, window.client):
                        window.gone = True
                if event.type == X.DestroyNotify:
                    self.client_of_frame.pop(event.window.id, None)

    def _area(self, window):
        try:
            return self.server.client_area(window)
        except Failure:
            return None

    def _client_of(self, top):
        """The client a top-level window frames. kwin puts the client in a window of its own
        inside the frame, so the window it was reparented into may lie deeper than the frame."""
        if top in self.client_of_frame:
            return self.client_of_frame[top]
        for parent, client in self.client_of_frame.items():
            if self.server.is_inside(parent, top):
                return client
        return top

    def _mapped(self, top, at):
        client = self._client_of(top)
        title = self.server.text(client)
        if not title:
            return  # the window manager's own, or a program's untitled helper window
        if title.endswith(" - Wine desktop"):
            self.server.window(client).change_attributes(event_mask=X.SubstructureNotifyMask)
            self.desktops.add(client)
        client_area, outer_area = self._area(client), self._area(top)
        if client_area and outer_area:  # else gone again already
            self.shown.append(ShownWindow(client, top, title, at, client_area, outer_area))

    def _moved(self, top):
        """A window manager may move a frame once it has mapped it (kwin does, as it places it)."""
        for window in self.shown:
            if window.top == top and not window.gone:
                client_area, outer_area = self._area(window.client), self._area(top)
                if client_area and outer_area:
                    window.client_area, window.outer_area = client_area, outer_area

    # -- what was shown ----------------------------------------------------------------------

    def wait_shown(self, title, since, timeout):
        """The first window with this title shown since `since`; fails if none comes."""
        def found():
            return next((w for w in self.shown if w.title == title and w.mapped_at >= since),
                        None)

        self.pump_until(now() + timeout, found)
        if not found():
            raise Failure(f'no window titled "{title}" within {ms(timeout):.0f} ms')
        return found()

    def first_damage(self, area, since):
        return next((at for at, changed in self.damage
                     if at >= since and intersects(changed, area)), None)

    def _last_damage_in(self, area, since):
        for at, changed in reversed(self.damage):
            if at < since:
                break
            if intersects(changed, area):
                return at
        return None

    def wait_quiet(self, area, since, quiet, timeout):
        """Waits until nothing on screen has changed for `quiet`, then returns the time of the
        last change that touched the area since `since` (None if none did). Quiet only counts
        once the area has been drawn at all."""
        give_up = now() + timeout
        while True:
            quiet_until = max(self.last_damage, since) + quiet
            current = now()
            if current >= quiet_until and self._last_damage_in(area, since) is not None:
                return self._last_damage_in(area, since)
            if current >= give_up:
                return self._last_damage_in(area, since)
            self.pump_once(give_up if current >= quiet_until else min(quiet_until, give_up))

    def settle(self, quiet, timeout):
        """Waits until nothing on screen has changed for `quiet`."""
        start = now()
        while True:
            quiet_until = max(self.last_damage, start) + quiet
            current = now()
            if current >= quiet_until:
                return
            if current >= start + timeout:
                raise Failure(f"the screen kept changing for {ms(timeout):.0f} ms")
            self.pump_once(min(quiet_until, start + timeout))

    def wait_focus(self, client, timeout):
        give_up = now() + timeout
        while not self.server.has_focus(client):
            if now() >= give_up:
                raise Failure("the window never got the keyboard focus")
            self.pump_once(now() + 1_000_000)

    def wait_gone(self, window, timeout):
        if not self.pump_until(now() + timeout, lambda: window.gone):
            raise Failure(f'the window "{window.title}" did not close within '
                          f"{ms(timeout):.0f} ms")

    def forget(self):
        """Forgets what has been seen so far, so that a long run does not grow this process."""
        self.shown.clear()
        self.damage.clear()

    def start_afresh(self):
        """Waits for the server to answer everything sent so far, then forgets what came before:
        what the desktop's own start-up drew is not the program's."""
        self.display.sync()
        while self.display.pending_events():
            self.display.next_event()
        self.forget()
        self.last_damage = 0

    # -- input -------------------------------------------------------------------------------

    def request_close(self, client):
        """As the frame's close button asks (WM_DELETE_WINDOW)."""
        self.server.request_close(client)

    def move_pointer(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        self.display.flush()

    def click(self):
        """Press and release of the left mouse button, sent together."""
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.flush()

    def press_key(self, name):
        """A key such as "Return" or "space", pressed and released together."""
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.flush()
