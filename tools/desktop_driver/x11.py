"""The X server as the driver reads it, through python-xlib: the client windows that programs
show, found by title, their geometry and frames, their properties, the focus. A window of
another program may vanish at any moment, so no query here fails on a window that is gone: it
counts as not shown, untitled, without properties."""

import Xlib.display
import Xlib.error
from Xlib import X, Xatom
from Xlib.protocol import event

from .wait import Failure, poll_until

# Root, window manager frame, client, and two levels more for managers that nest their frames.
_SEARCH_DEPTH = 5


class Server:
    """The driver's own connection to one X server."""

    def __init__(self, display_name):
        try:
            self.display = Xlib.display.Display(display_name)
        except (Xlib.error.DisplayError, ConnectionError) as error:
            raise Failure(f"cannot connect to the X server on {display_name}: {error}") from None
        self.root = self.display.screen().root
        self._atoms = {}

    def close(self):
        if self.display is not None:
            self.display.close()
            self.display = None

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.display.intern_atom(name)
        return self._atoms[name]

    def atom_name(self, atom):
        return self.display.get_atom_name(atom)

    def window(self, window_id):
        return self.display.create_resource_object("window", window_id)

    # -- properties ----------------------------------------------------------------------

    def property(self, window_id, name, kind=X.AnyPropertyType):
        """The property's values (a list of numbers, or bytes for 8-bit data), or None."""
        try:
            found = self.window(window_id).get_full_property(self.atom(name), kind)
        except Xlib.error.XError:
            return None
        if found is None:
            return None
        return bytes(found.value) if found.format == 8 else list(found.value)

    def text(self, window_id, name="_NET_WM_NAME"):
        """A UTF-8 text property as a str, or None."""
        value = self.property(window_id, name, self.atom("UTF8_STRING"))
        return None if value is None else value.decode("utf-8", errors="replace")

    def atoms(self, window_id, name):
        """An atom list, such as _NET_WM_STATE, as names."""
        return [self.atom_name(a) for a in self.property(window_id, name, Xatom.ATOM) or []]

    def set_text(self, name, text):
        """A text property on the root window, as xrdb sets RESOURCE_MANAGER."""
        self.root.change_property(self.atom(name), Xatom.STRING, 8, text.encode())
        self.display.sync()

    # -- the tree ------------------------------------------------------------------------

    def _children(self, window_id):
        try:
            return [c.id for c in self.window(window_id).query_tree().children]
        except Xlib.error.XError:
            return []

    def _parent(self, window_id):
        try:
            return self.window(window_id).query_tree().parent.id
        except Xlib.error.XError:
            return 0

    def is_shown(self, window_id):
        try:
            return self.window(window_id).get_attributes().map_state == X.IsViewable
        except Xlib.error.XError:
            return False

    def titled_windows(self, shown_only=True):
        """(window, title, shown) for every client window, in stacking order from the bottom.
        A window with a _NET_WM_NAME is a client window; below it lie only the program's own
        windows. A hidden window hides all it holds."""
        found = []

        def walk(window_id, depth, parent_shown):
            for child in self._children(window_id):
                shown = parent_shown and self.is_shown(child)
                if shown_only and not shown:
                    continue
                title = self.text(child)
                if title is not None:
                    found.append((child, title, shown))
                elif depth > 1:
                    walk(child, depth - 1, shown)

        walk(self.root.id, _SEARCH_DEPTH, True)
        return found

    def find_windows(self, title):
        """Every shown window with exactly this title, oldest in the stacking order first."""
        return [window for window, name, _ in self.titled_windows() if name == title]

    def describe_windows(self):
        """Every titled window there is, hidden ones too: a window never mapped is a clue."""
        there = [f'"{name}"' + ("" if shown else " (hidden)")
                 for _, name, shown in self.titled_windows(shown_only=False)]
        return "there were instead: " + ", ".join(there) if there else "there was no titled window"

    def describe(self, window_id):
        return f"window {window_id:#x} " + (f'"{self.text(window_id)}"'
                                            if self.text(window_id) is not None else "(untitled)")

    def is_inside(self, inner, outer):
        current = inner
        while current:
            if current == outer:
                return True
            if current == self.root.id:
                return False
            current = self._parent(current)
        return False

    def window_at(self, x, y):
        """The deepest window that shows at a point of the screen."""
        current = self.root
        for _ in range(64):
            try:
                child = current.translate_coords(self.root, x, y).child
            except Xlib.error.XError:
                break
            if not child:
                break
            current = child
        return current.id

    # -- geometry ------------------------------------------------------------------------

    def screen_size(self):
        screen = self.display.screen()
        return screen.width_in_pixels, screen.height_in_pixels

    def client_area(self, window_id):
        """The client area in root coordinates: x, y, width, height."""
        try:
            window = self.window(window_id)
            geometry = window.get_geometry()
            origin = window.translate_coords(self.root, 0, 0)
        except Xlib.error.XError:
            raise Failure(f"window {window_id:#x} is gone") from None
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def frame_extents(self, window_id):
        """_NET_FRAME_EXTENTS, left, right, top, bottom; all zero without a frame."""
        values = self.property(window_id, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        return tuple(values) if values and len(values) == 4 else (0, 0, 0, 0)

    def outer_frame(self, window_id):
        """The client area with the window manager's frame around it."""
        x, y, width, height = self.client_area(window_id)
        left, right, top, bottom = self.frame_extents(window_id)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def transient_for(self, window_id):
        """WM_TRANSIENT_FOR: the window this one belongs to, or None."""
        values = self.property(window_id, "WM_TRANSIENT_FOR", Xatom.WINDOW)
        return values[0] if values else None

    # -- focus, and the window manager ---------------------------------------------------

    def focus(self):
        focus = self.display.get_input_focus().focus
        return focus if isinstance(focus, int) else focus.id

    def has_focus(self, window_id):
        focus = self.focus()
        # PointerRoot (1) and None (0) are not windows, so they lie inside nothing.
        return focus > 1 and self.is_inside(focus, window_id)

    def wait_for_focus(self, window_id, timeout):
        if not poll_until(timeout, lambda: self.has_focus(window_id)):
            raise Failure(f"the keyboard focus did not come to {self.describe(window_id)} within "
                          f"{timeout} s; it is on {self.describe(self.focus())}")

    def wait_until_gone(self, window_id, timeout):
        described = self.describe(window_id)  # while it still has a title
        if not poll_until(timeout, lambda: not self.is_shown(window_id)):
            raise Failure(f"{described} was still shown after {timeout} s")

    def window_manager(self):
        """The window manager's own window, as EWMH lets it announce itself: the root names it,
        and it names itself, so that a property left by a manager gone does not count."""
        check = self.property(self.root.id, "_NET_SUPPORTING_WM_CHECK", Xatom.WINDOW)
        if not check or len(check) != 1:
            return None
        echo = self.property(check[0], "_NET_SUPPORTING_WM_CHECK", Xatom.WINDOW)
        return check[0] if echo == check else None

    def selection_owner(self, name):
        owner = self.display.get_selection_owner(self.atom(name))
        return owner if isinstance(owner, int) else owner.id

    def send_message(self, window_id, about, kind, data, to_root):
        message = event.ClientMessage(window=self.window(about), client_type=self.atom(kind),
                                      data=(32, (list(data) + [0] * 5)[:5]))
        target = self.root if to_root else self.window(window_id)
        mask = X.SubstructureRedirectMask | X.SubstructureNotifyMask if to_root else 0
        try:
            target.send_event(message, event_mask=mask)
            self.display.sync()
        except Xlib.error.XError:
            raise Failure(f"window {about:#x} went away before the message reached it") from None

    def request_close(self, window_id):
        """WM_DELETE_WINDOW, as a window manager's close button sends it."""
        delete = self.atom("WM_DELETE_WINDOW")
        if delete not in (self.property(window_id, "WM_PROTOCOLS", Xatom.ATOM) or []):
            raise Failure(f"{self.describe(window_id)} does not accept WM_DELETE_WINDOW, so it "
                          "cannot be asked to close")
        self.send_message(window_id, window_id, "WM_PROTOCOLS", [delete, X.CurrentTime],
                          to_root=False)

    def activate(self, window_id):
        """Raises the window and gives it the focus: through the window manager if one runs
        (source 2, a pager, which managers honour without their focus-stealing checks)."""
        if self.window_manager():
            self.send_message(window_id, window_id, "_NET_ACTIVE_WINDOW",
                              [2, X.CurrentTime, 0], to_root=True)
        else:
            window = self.window(window_id)
            window.raise_window()
            window.set_input_focus(X.RevertToParent, X.CurrentTime)
            self.display.sync()

    def destroy(self, window_id):
        """Destroys a window as another client may, as `xdotool windowclose` does."""
        self.window(window_id).destroy()
        self.display.sync()

    def grab(self, x, y, width, height):
        """The screen's pixels in the area, as RGB bytes."""
        visual = self.display.screen().root_visual
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        if image.depth != 24 or len(data) != width * height * 4:
            raise Failure(f"cannot read a {image.depth}-bit screen of visual {visual:#x}")
        rgb = bytearray(width * height * 3)
        # 32 bits a pixel, blue in the lowest byte, as Xvfb's 24-bit TrueColor keeps them.
        rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
        return bytes(rgb)
