"""At twice the density, the window is what it is at 96 dpi, twice as large in every
direction, and drawn for that density: text and the box's warning sign as sharp as at 96 dpi,
not small pictures blown up. Two ways a desktop asks for it: Qt's own scale factor, and the
font density that desktops publish in the X resources."""

import unittest

from desktop_driver import Desktop, poll_until, wait
from picture_measure import (controls, edge_steepness, grown, ink, uniform_block_share,
                             warning_sign)
from program_facts import BUTTONS, MAIN_TITLE, MAIN_WINDOW_AREA
from using_the_program import program_path

FIRST = BUTTONS[0]

# (how the desktop asks, the program's environment, the X resources)
DENSITY_CASES = [
    ("QT_SCALE_FACTOR=2", {"QT_SCALE_FACTOR": "2"}, {}),
    ("Xft.dpi 192", {}, {"Xft.dpi": 192}),
]


def scaled(rect, factor):
    return tuple(v * factor for v in rect)


def looks(program_path, extra_env, resources, scale):
    """Runs the program and measures it: its outer frame, its controls and their text, and
    pictures of the main window and of the first button's box."""
    with Desktop(width=1280 * scale, height=800 * scale, resources=resources) as session:
        program = session.start_program(program_path, extra_env)
        main = session.wait_for_window(MAIN_TITLE, program)
        expected = scaled(MAIN_WINDOW_AREA, scale)
        poll_until(5, lambda: session.server.outer_frame(main) == expected)
        frame = session.server.outer_frame(main)
        # Shown is not yet drawn: a slow start (the sanitizers') maps the window before it
        # paints, and two grabs of an unpainted window agree as well as two of a painted one.
        shots = []

        def drawn():
            shots.append(session.screenshot(session.server.client_area(main)))
            return len(controls(shots[-1])) == len(BUTTONS)

        poll_until(wait.STEP, drawn)
        window = shots[-1]
        session.wait_for_focus(main)
        session.keys("space")
        box = session.wait_for_window(FIRST.box_title, program, wait.STEP)
        session.wait_for_focus(box)
        box_picture = session.screenshot(session.server.client_area(box))
        session.keys("Return")
        return frame, window, box_picture


class DensityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.frame, cls.window, cls.box = looks(program_path(), {}, {}, 1)
        cls.controls = controls(cls.window)

    def assertClose(self, actual, expected, tolerance, what):
        self.assertTrue(actual is not None and
                        all(abs(a - e) <= tolerance for a, e in zip(actual, expected)),
                        f"{what}: {actual}, expected {expected} give or take {tolerance}")

    def test_at_96_dpi_the_measures_find_the_stored_layout(self):
        self.assertEqual(self.frame, MAIN_WINDOW_AREA)
        self.assertEqual(self.controls, [b.area for b in BUTTONS])

    def test_at_twice_the_density(self):
        for name, env, resources in DENSITY_CASES:
            with self.subTest(name):
                frame, window, box = looks(program_path(), env, resources, 2)
                # The window manager's frame does not scale with the program, so the outer
                # size may be off by the rounding of half its pixels.
                self.assertClose(frame, scaled(MAIN_WINDOW_AREA, 2), 2, "outer frame")
                found = controls(window)
                self.assertEqual(len(found), len(BUTTONS), found)
                for button, control, base in zip(BUTTONS, found, self.controls):
                    self.assertClose(control, scaled(button.area, 2), 1, button.name)
                    text, base_text = ink(window, control), ink(self.window, base)
                    # Glyphs drawn for 24 pixels are not exactly two of 12 pixels each.
                    self.assertClose(text, scaled(base_text, 2), max(4, base_text[2] // 40),
                                     f"text of {button.name}")
                    self.assertLess(uniform_block_share(window, text), 0.2,
                                    f"the text of {button.name} is blown up from 96 dpi")
                    self.assertGreaterEqual(edge_steepness(window, text),
                                            0.75 * edge_steepness(self.window, base_text),
                                            f"the text of {button.name} is blurred")

                sign, base_sign = warning_sign(box), warning_sign(self.box)
                # Antialiasing decides whether the sharp corners of the sign count as yellow.
                self.assertClose(sign, scaled(base_sign, 2), max(3, base_sign[2] // 5),
                                 "warning sign")
                self.assertGreaterEqual(edge_steepness(box, grown(box, sign, 0.15)),
                                        0.75 * edge_steepness(self.box,
                                                              grown(self.box, base_sign, 0.15)),
                                        "the warning sign is a small picture blown up")

