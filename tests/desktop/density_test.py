"""At a higher density, the window is what it is at 96 dpi, as the other platform lays it out:
at its stored place in the screen's pixels, its outer frame and its buttons sized by the
layout's rule for the density, exactly, and drawn for that density: text and the box's warning
sign as sharp as at 96 dpi, not small pictures blown up. Each way a desktop asks for it: Qt's
own scale factor, and the font density that desktops publish in the X resources, at one and a
half and at twice 96 dpi, under a window manager whose frame does not scale with the program."""

import unittest

from desktop_driver import Desktop, poll_until, wait
from picture_measure import (controls, edge_steepness, grown, ink, uniform_block_share,
                             warning_sign)
from program_facts import BUTTONS, MAIN_TITLE, MAIN_WINDOW_AREA
from using_the_program import program_path

FIRST = BUTTONS[0]

# (how the desktop asks, the program's environment, the X resources, pixels per inch)
DENSITY_CASES = [
    ("Xft.dpi 144", {}, {"Xft.dpi": 144}, 144),
    ("QT_SCALE_FACTOR=2", {"QT_SCALE_FACTOR": "2"}, {}, 192),
    ("Xft.dpi 192", {}, {"Xft.dpi": 192}, 192),
]


def at_density(value, pixels_per_inch):
    """The layout's rule: a length stored at 96 dpi, scaled and rounded half up."""
    return (2 * value * pixels_per_inch + 96) // (2 * 96)


def laid_out(rect, pixels_per_inch):
    """A rectangle of the layout, its every length by the rule."""
    return tuple(at_density(v, pixels_per_inch) for v in rect)


def outer_frame_at(pixels_per_inch):
    """The main window's outer frame: the stored place, as it is, and the size by the rule."""
    x, y, width, height = MAIN_WINDOW_AREA
    return (x, y, at_density(width, pixels_per_inch), at_density(height, pixels_per_inch))


def scaled(rect, factor):
    return tuple(round(v * factor) for v in rect)


def looks(program_path, extra_env, resources, pixels_per_inch):
    """Runs the program and measures it: its outer frame once it is the one expected (or as it
    stands after a while), its controls and their text, and pictures of the main window and of
    the first button's box."""
    screen = at_density(1280, pixels_per_inch), at_density(800, pixels_per_inch)
    with Desktop(width=screen[0], height=screen[1], resources=resources) as session:
        program = session.start_program(program_path, extra_env)
        main = session.wait_for_window(MAIN_TITLE, program)
        expected = outer_frame_at(pixels_per_inch)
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
        cls.frame, cls.window, cls.box = looks(program_path(), {}, {}, 96)
        cls.controls = controls(cls.window)

    def assertClose(self, actual, expected, tolerance, what):
        self.assertTrue(actual is not None and
                        all(abs(a - e) <= tolerance for a, e in zip(actual, expected)),
                        f"{what}: {actual}, expected {expected} give or take {tolerance}")

    def test_at_96_dpi_the_measures_find_the_stored_layout(self):
        self.assertEqual(self.frame, MAIN_WINDOW_AREA)
        self.assertEqual(self.controls, [b.area for b in BUTTONS])

    def test_at_higher_densities(self):
        for name, env, resources, pixels_per_inch in DENSITY_CASES:
            with self.subTest(name):
                factor = pixels_per_inch / 96
                frame, window, box = looks(program_path(), env, resources, pixels_per_inch)
                self.assertEqual(frame, outer_frame_at(pixels_per_inch), "outer frame")
                found = controls(window)
                self.assertEqual(len(found), len(BUTTONS), found)
                for button, control, base in zip(BUTTONS, found, self.controls):
                    # Qt draws a control's edge that falls between two pixels across both.
                    self.assertClose(control, laid_out(button.area, pixels_per_inch), 1,
                                     button.name)
                    text, base_text = ink(window, control), ink(self.window, base)
                    # Glyphs drawn for 18 or 24 pixels are not exactly those of 12 scaled.
                    self.assertClose(text, scaled(base_text, factor),
                                     max(4, base_text[2] // 40), f"text of {button.name}")
                    # Blown up by repeating pixels, a picture shows as 2x2 blocks at twice.
                    if factor == 2:
                        self.assertLess(uniform_block_share(window, text), 0.2,
                                        f"the text of {button.name} is blown up from 96 dpi")
                    self.assertGreaterEqual(edge_steepness(window, text),
                                            0.75 * edge_steepness(self.window, base_text),
                                            f"the text of {button.name} is blurred")

                sign, base_sign = warning_sign(box), warning_sign(self.box)
                # Antialiasing decides whether the sharp corners of the sign count as yellow.
                self.assertClose(sign, scaled(base_sign, factor), max(3, base_sign[2] // 5),
                                 "warning sign")
                self.assertGreaterEqual(edge_steepness(box, grown(box, sign, 0.15)),
                                        0.75 * edge_steepness(self.box,
                                                              grown(self.box, base_sign, 0.15)),
                                        "the warning sign is a small picture blown up")
