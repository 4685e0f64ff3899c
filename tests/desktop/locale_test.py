"""The box's one button speaks the desktop's language, as a Windows message box's does, and
shows its word alone, with no stock icon beside it. A right-to-left language changes that word
and nothing else: the windows are not mirrored. Read through AT-SPI and seen on the screen."""

import os
import subprocess
import tempfile
import unittest

import pyatspi

import atspi_client as atspi
from desktop_driver import Desktop, Failure
from program_facts import BUTTONS, MAIN_TITLE
from using_the_program import program_path

FIRST = BUTTONS[0]

# (what the desktop says, the environment that says it, the button's word)
LOCALE_CASES = [
    ("English", {"LANG": "en_US.UTF-8"}, "OK"),
    ("Korean", {"LANG": "ko_KR.UTF-8"}, "확인"),
    ("no language at all", {"LANG": "C.UTF-8"}, "OK"),
    ("LC_ALL over LANG", {"LANG": "en_US.UTF-8", "LC_ALL": "ko_KR.UTF-8"}, "확인"),
    ("LANGUAGE, the desktop's list of languages, first", {"LANG": "en_US.UTF-8",
                                                          "LANGUAGE": "ko:en"}, "확인"),
]


# (what the desktop says, its locale, the button's word): languages whose Qt translation asks
# for right-to-left windows.
RIGHT_TO_LEFT_CASES = [
    ("Hebrew", "he_IL.UTF-8", "אישור"),
    ("Arabic", "ar_EG.UTF-8", "حسنًا"),
]


# Text smoothed in grey, not in the colours of a screen's subpixels, so that colour on the
# button can only come from a picture.
GREY_TEXT = {"Xft.antialias": 1, "Xft.rgba": "none"}


def compile_locales(directory, names):
    """Makes glibc locales such as ko_KR.UTF-8 in a directory of their own, to be named in
    LOCPATH: a desktop in that language has its locale, and the machine's stays untouched."""
    for name in names:
        language, charset = name.split(".")
        result = subprocess.run(["localedef", "--no-archive", "-i", language, "-f", charset,
                                 os.path.join(directory, name)], capture_output=True, text=True,
                                timeout=60)
        # localedef warns, and exits with 1, over details of the source that do not matter.
        if not os.path.isdir(os.path.join(directory, name)):
            raise Failure(f"localedef could not make {name}: {result.stderr}")


def desktop():
    return Desktop(width=1280, height=800, session_bus=atspi.SESSION_BUS, resources=GREY_TEXT)


def coloured_pixels(image, inset):
    """Pixels of clear colour away from the edges: a button's face and its word are grey or
    nearly so, its focus frame lies on the edge, and an icon is what is left."""
    count = 0
    for y in range(inset, image.height - inset):
        for x in range(inset, image.width - inset):
            r, g, b = image.pixel(x, y)
            count += max(r, g, b) - min(r, g, b) >= 25
    return count


def coloured_columns(image):
    """The columns that hold pixels of clear colour: where the box's icon is."""
    return [x for x in range(image.width) for y in range(image.height)
            if max(image.pixel(x, y)) - min(image.pixel(x, y)) >= 25]


class LocaleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.locales = tempfile.TemporaryDirectory(prefix="classdemo-locales-")
        compile_locales(cls.locales.name, ["en_US.UTF-8", "ko_KR.UTF-8"] +
                        [locale for _, locale, _ in RIGHT_TO_LEFT_CASES])

    @classmethod
    def tearDownClass(cls):
        cls.locales.cleanup()

    def start(self, session, env):
        program = session.start_program(program_path(), {
            **atspi.ACCESSIBILITY_ON, "LOCPATH": self.locales.name, **env})
        main = session.wait_for_window(MAIN_TITLE, program)
        return program, main, atspi.application(program)

    def test_the_ok_button_in_each_language(self):
        for name, env, word in LOCALE_CASES:
            with self.subTest(name), desktop() as session:
                _, _, app = self.start(session, env)
                atspi.press(atspi.push_buttons(atspi.window(app, None, MAIN_TITLE))[0])
                box = atspi.window(app, pyatspi.ROLE_ALERT, FIRST.box_title)
                buttons = atspi.push_buttons(box)
                self.assertEqual([b.name for b in buttons], [word], atspi.describe(box))

                extents = buttons[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                face = session.screenshot((extents.x, extents.y, extents.width,
                                           extents.height))
                self.assertLess(coloured_pixels(face, inset=4), 3,
                                 f"the {word} button shows an icon beside its word")

    def test_right_to_left_languages_mirror_no_window(self):
        with desktop() as session:
            _, main, _ = self.start(session, {"LANG": "en_US.UTF-8"})
            left_to_right = session.screenshot(session.server.client_area(main))
        for name, locale, word in RIGHT_TO_LEFT_CASES:
            with self.subTest(name), desktop() as session:
                _, main, app = self.start(session, {"LANG": locale})
                shown = session.screenshot(session.server.client_area(main))
                self.assertTrue(shown.pixels == left_to_right.pixels,
                                "the main window is drawn otherwise than in English")

                atspi.press(atspi.push_buttons(atspi.window(app, None, MAIN_TITLE))[0])
                box = atspi.window(app, pyatspi.ROLE_ALERT, FIRST.box_title)
                buttons = atspi.push_buttons(box)
                self.assertEqual([b.name for b in buttons], [word], atspi.describe(box))
                area = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                button = buttons[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                icon = coloured_columns(session.screenshot(
                    (area.x, area.y, area.width, button.y - area.y)))
                self.assertTrue(icon, "the box shows no icon")
                self.assertLess(max(icon), area.width // 2, "the icon is not on the left")
                self.assertGreater(button.x - area.x, area.width // 2,
                                   "the button is not on the right")

