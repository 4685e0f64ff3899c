"""A screen reader's view of the program on X11: the main window, its buttons, each box with
its caption, text and OK button, and pressing buttons through AT-SPI's Action interface."""

import collections
import unittest

import pyatspi

import atspi_client as atspi
from desktop_session import Session, program_path, watchdog
from program_facts import BUTTON1, BUTTONS, MAIN_TITLE

Extents = collections.namedtuple("Extents", "x y width height")


class AccessibilityTest(unittest.TestCase):
    def setUp(self):
        self.session = Session()
        self.addCleanup(self.session.close)
        self.session.start_x()
        self.program = self.session.start_program(program_path(), atspi.ACCESSIBILITY_ON)
        self.session.wait_for_window(MAIN_TITLE, self.program)
        self.app = atspi.application(self.session, self.program)

    def test_main_window_is_a_frame_named_with_its_title_holding_both_buttons(self):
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

        self.assertIsNone(self.program.poll(), "the program ended: " +
                          self.session.output(self.program))

    def test_a_screen_reader_finds_each_line_of_a_box_where_it_is_drawn(self):
        main = atspi.window(self.app, None, MAIN_TITLE)
        atspi.press(atspi.push_buttons(main)[0])
        box = atspi.window(self.app, pyatspi.ROLE_ALERT, BUTTON1.box_title)
        label = atspi.text_parts(box)[0]
        area = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        text = label.queryText()
        # A review cursor shows where it is by these: the first letter of each line.
        starts = [0] + [i + 1 for i, c in enumerate(BUTTON1.box_text) if c == "\n"]
        letters = [Extents(*text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)) for i in starts]
        for offset, letter in zip(starts, letters):
            self.assertTrue(area.x <= letter.x < area.x + area.width and
                            area.y <= letter.y < area.y + area.height,
                            f"the letter at {offset} lies outside the text, at "
                            f"{letter.x},{letter.y}")
        self.assertEqual(len({letter.x for letter in letters}), 1, "the lines do not line up")
        ys = [letter.y for letter in letters]
        self.assertEqual(ys, sorted(set(ys)), "each line should lie below the one before")


if __name__ == "__main__":
    atspi.run_on_private_bus()
    watchdog(90)
    # Our own warning filters stand: pyatspi's deprecations are for pyatspi to mend.
    unittest.main(argv=[__file__], verbosity=2, warnings=False)
