"""The program from the keyboard alone, through the real X server and openbox: keys are
typed with XTest, so they take the road a keyboard's would."""

import unittest

from desktop_session import Session, poll_until, program_path, wait_for_exit, watchdog
from program_facts import BUTTON1, BUTTON2, MAIN_TITLE

# (name, keys that move the focus, key that presses, the box that opens, key that closes it)
TAB_ORDER_CASES = [
    ("first button has the focus at start", [], "space", BUTTON1, "Escape"),
    ("tab moves to the second button", ["Tab"], "space", BUTTON2, "Return"),
    ("tab from the last wraps to the first", ["Tab", "Tab"], "Return", BUTTON1, "space"),
    ("shift+tab moves back", ["Tab", "shift+Tab"], "Return", BUTTON1, "Return"),
    ("shift+tab from the first wraps to the last", ["shift+Tab"], "KP_Enter", BUTTON2,
     "Escape"),
]

# (name, keyboard layout, the keys typed for Ctrl+C, the box, keys that open it): a layout with
# no Latin letters copies with the key at C's place, as on Windows.
COPY_CASES = [
    ("Button1's box", "us", "ctrl+c", BUTTON1, []),
    ("Button2's box", "us", "ctrl+c", BUTTON2, ["Tab"]),
    ("a layout with no Latin letters", "ru", "ctrl+Cyrillic_es", BUTTON1, []),
]

SEPARATOR = "---------------------------"


def copied_box(button):
    """What a message box puts on the clipboard for Ctrl+C: its caption, its text and its
    buttons' names, each part between dashed lines."""
    return "\n".join([SEPARATOR, button.box_title, SEPARATOR, button.box_text, SEPARATOR,
                      "OK   ", SEPARATOR, ""])


class KeyboardTest(unittest.TestCase):
    def setUp(self):
        self.session = Session()
        self.addCleanup(self.session.close)
        self.session.start_x()

    def start_program(self):
        # A case that failed half-way leaves its program behind; it must not take the keys.
        if getattr(self, "program", None) is not None:
            self.session.end(self.program)
        self.program = self.session.start_program(program_path())
        self.main = self.session.wait_for_window(MAIN_TITLE, self.program)
        self.session.wait_for_focus(self.main)

    def open_box(self, moves, press_key, button):
        if moves:
            self.session.keys(*moves)
        self.session.keys(press_key)
        box = self.session.wait_for_window(button.box_title, self.program)
        self.session.wait_for_focus(box)
        return box

    def close_with_keyboard(self):
        self.session.wait_for_focus(self.main)
        self.session.keys("alt+F4")
        self.assertEqual(wait_for_exit(self.session, self.program), 0,
                         self.session.output(self.program))

    def clipboard(self):
        result = self.session.run(["xclip", "-o", "-selection", "clipboard"], check=False)
        return result.stdout if result.returncode == 0 else None

    def test_tab_order_and_the_keys_that_press_and_close(self):
        for name, moves, press_key, button, close_key in TAB_ORDER_CASES:
            with self.subTest(name):
                self.start_program()
                box = self.open_box(moves, press_key, button)
                self.assertEqual(len(self.session.find_windows(button.box_title)), 1)
                other = BUTTON2 if button is BUTTON1 else BUTTON1
                self.assertEqual(self.session.find_windows(other.box_title), [])
                self.session.keys(close_key)
                self.session.wait_until_gone(box)
                self.close_with_keyboard()

    def test_ctrl_c_in_a_box_copies_caption_text_and_buttons(self):
        for name, layout, copy_keys, button, moves in COPY_CASES:
            with self.subTest(name):
                self.session.run(["setxkbmap", layout])
                self.start_program()
                box = self.open_box(moves, "space", button)
                self.session.keys(copy_keys)
                poll_until(5, lambda: self.clipboard() == copied_box(button))
                self.assertEqual(self.clipboard(), copied_box(button))
                self.session.keys("Return")
                self.session.wait_until_gone(box)
                self.close_with_keyboard()

    def test_alt_f4_in_a_box_closes_only_the_box(self):
        self.start_program()
        box = self.open_box([], "space", BUTTON1)
        self.session.keys("alt+F4")
        self.session.wait_until_gone(box)
        self.assertIsNone(self.program.poll(), "closing the box ended the program")
        self.close_with_keyboard()


if __name__ == "__main__":
    watchdog(150)
    unittest.main(argv=[__file__], verbosity=2)
