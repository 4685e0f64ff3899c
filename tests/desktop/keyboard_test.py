"""The program from the keyboard alone, through the real X server and openbox: keys are
typed with XTest, so they take the road a keyboard's would."""

import unittest

from desktop_driver import Desktop, poll_until, wait
from program_facts import BUTTONS, MAIN_TITLE
from using_the_program import program_path

FIRST, LAST = BUTTONS[0], BUTTONS[-1]

# (name, keys that move the focus, key that presses, the box that opens, key that closes it):
# the focus starts on the first button and goes through them in the layout's order.
TAB_ORDER_CASES = [
    ("first button has the focus at start", [], "space", FIRST, "Escape")] + [
    (f"tab moves on to {b.name}", ["Tab"] * i, "space", b, "Return")
    for i, b in enumerate(BUTTONS) if i > 0] + [
    ("tab from the last wraps to the first", ["Tab"] * len(BUTTONS), "Return", FIRST, "space"),
    ("shift+tab moves back", ["Tab", "shift+Tab"], "Return", FIRST, "Return"),
    ("shift+tab from the first wraps to the last", ["shift+Tab"], "KP_Enter", LAST, "Escape"),
    # The arrow keys go round the buttons as in a dialog on Windows: right and down on, left and
    # up back.
    ("right moves on", ["Right"], "space", BUTTONS[1], "Return"),
    ("down from the last wraps to the first", ["Down"] * len(BUTTONS), "space", FIRST, "Return"),
    ("left from the first wraps to the last", ["Left"], "Return", LAST, "Escape"),
    ("up moves back", ["Tab", "Up"], "space", FIRST, "Escape"),
]

# (name, keyboard layout, the keys typed for Ctrl+C, the box, keys that open it): a layout with
# no Latin letters copies with the key at C's place, as on Windows.
COPY_CASES = [(f"{b.name}'s box", "us", "ctrl+c", b, ["Tab"] * i)
              for i, b in enumerate(BUTTONS)] + [
    ("a layout with no Latin letters", "ru", "ctrl+Cyrillic_es", FIRST, []),
]

SEPARATOR = "---------------------------"


def copied_box(button):
    """What a message box puts on the clipboard for Ctrl+C: its caption, its text and its
    buttons' names, each part between dashed lines."""
    return "\n".join([SEPARATOR, button.box_title, SEPARATOR, button.box_text, SEPARATOR,
                      "OK   ", SEPARATOR, ""])


class KeyboardTest(unittest.TestCase):
    def setUp(self):
        self.session = Desktop(width=1280, height=800)
        self.addCleanup(self.session.close)

    def start_program(self):
        # A case that failed half-way leaves its program behind; it must not take the keys.
        if getattr(self, "program", None) is not None:
            self.program.end()
        self.program = self.session.start_program(program_path())
        self.main = self.session.wait_for_window(MAIN_TITLE, self.program)
        self.session.wait_for_focus(self.main)

    def open_box(self, moves, press_key, button):
        if moves:
            self.session.keys(*moves)
        self.session.keys(press_key)
        box = self.session.wait_for_window(button.box_title, self.program, wait.STEP)
        self.session.wait_for_focus(box)
        return box

    def close_with_keyboard(self):
        self.session.wait_for_focus(self.main)
        self.session.keys("alt+F4")
        exit = self.program.wait(wait.EXIT)
        self.assertTrue(exit.ended_with(0), f"it {exit}: " + self.program.stderr())

    def clipboard(self):
        result = self.session.run(["xclip", "-o", "-selection", "clipboard"], check=False)
        return result.stdout if result.returncode == 0 else None

    def test_tab_order_and_the_keys_that_press_and_close(self):
        for name, moves, press_key, button, close_key in TAB_ORDER_CASES:
            with self.subTest(name):
                self.start_program()
                box = self.open_box(moves, press_key, button)
                self.assertEqual(len(self.session.server.find_windows(button.box_title)), 1)
                for other in BUTTONS:
                    if other.box_title != button.box_title:
                        self.assertEqual(self.session.server.find_windows(other.box_title), [])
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
        box = self.open_box([], "space", FIRST)
        self.session.keys("alt+F4")
        self.session.wait_until_gone(box)
        self.assertTrue(self.program.running(), "closing the box ended the program")
        self.close_with_keyboard()

