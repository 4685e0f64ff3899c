"""A screen reader's view of the program on X11: the main window, its buttons, each box with
its caption, text and OK button, and pressing buttons through AT-SPI's Action interface."""

import collections
import unittest

import pyatspi

import atspi_client as atspi
from desktop_driver import Desktop
from program_facts import BUTTONS, MAIN_TITLE
from using_the_program import program_path

FIRST = BUTTONS[0]

Extents = collections.namedtuple("Extents", "x y width height")


class AccessibilityTest(unittest.TestCase):
    def setUp(self):
        self.session = Desktop(width=1280, height=800, session_bus=atspi.SESSION_BUS)
        self.addCleanup(self.session.close)
        self.program = self.session.start_program(program_path(), atspi.ACCESSIBILITY_ON)
        self.session.wait_for_window(MAIN_TITLE, self.program)
        self.app = atspi.application(self.program)

    def test_main_window_is_a_frame_named_with_its_title_holding_its_buttons(self):
        frame = atspi.window(self.app, pyatspi.ROLE_FRAME, MAIN_TITLE)
        buttons = atspi.push_buttons(frame)
        self.assertEqual([b.name for b in buttons], [b.caption for b in BUTTONS],
                         atspi.describe(frame))
        for button in buttons:
            self.assertTrue(button.getState().contains(pyatspi.STATE_FOCUSABLE), button.name)

    def test_pressing_each_button_shows_an_alert_that_its_ok_button_closes(self):
        main = atspi.window(self.app, None, MAIN_TITLE)
        for button, accessible in zip(BUTTONS, atspi.push_buttons(main)):
            with self.subTest(button=button.name):
                atspi.press(accessible)
                box = atspi.window(self.app, pyatspi.ROLE_ALERT, button.box_title)

                self.assertEqual(atspi.texts(box), [button.box_text],
                                 "the box's text should be readable, once, through the Text "
                                 "interface:\n" + atspi.describe(box))

                ok = atspi.push_buttons(box)
                self.assertEqual(len(ok), 1, atspi.describe(box))
                self.assertEqual(ok[0].name, "OK")
                atspi.press(ok[0])
                atspi.wait_until_gone(self.app, pyatspi.ROLE_ALERT, button.box_title)

        self.assertTrue(self.program.running(), "the program ended: " + self.program.stderr())

    def test_a_screen_reader_finds_each_line_of_a_box_where_it_is_drawn(self):
        main = atspi.window(self.app, None, MAIN_TITLE)
        atspi.press(atspi.push_buttons(main)[0])
        box = atspi.window(self.app, pyatspi.ROLE_ALERT, FIRST.box_title)
        label = atspi.text_parts(box)[0]
        area = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        text = label.queryText()
        # A review cursor shows where it is by these: the first letter of each line.
        starts = [0] + [i + 1 for i, c in enumerate(FIRST.box_text) if c == "\n"]
        letters = [Extents(*text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)) for i in starts]
        for offset, letter in zip(starts, letters):
            self.assertTrue(area.x <= letter.x < area.x + area.width and
                            area.y <= letter.y < area.y + area.height,
                            f"the letter at {offset} lies outside the text, at "
                            f"{letter.x},{letter.y}")
        self.assertEqual(len({letter.x for letter in letters}), 1, "the lines do not line up")
        ys = [letter.y for letter in letters]
        self.assertEqual(ys, sorted(set(ys)), "each line should lie below the one before")

