"""The program on a Wayland desktop: weston's headless backend, with Qt's Wayland plug-in. It
starts, both buttons work and the boxes show, as a screen reader sees them through AT-SPI.
There is no X server here at all."""

import re
import unittest

import pyatspi

import atspi_client as atspi
from desktop_session import Session, program_path, watchdog
from program_facts import APP_ID, BUTTONS, MAIN_TITLE, MAIN_WINDOW_AREA


class WaylandTest(unittest.TestCase):
    def test_both_buttons_open_their_boxes(self):
        with Session() as session:
            session.start_wayland()
            # libwayland logs every request the program makes on stderr.
            program = session.start_program(program_path(), {**atspi.ACCESSIBILITY_ON,
                                                              "WAYLAND_DEBUG": "1"})
            app = atspi.application(session, program)
            main = atspi.window(app, pyatspi.ROLE_FRAME, MAIN_TITLE)

            # Qt draws the frame here itself: the stored outer size holds the frame, and what
            # lies inside is smaller by its borders and its title bar.
            extents = main.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            _, _, outer_width, outer_height = MAIN_WINDOW_AREA
            self.assertTrue(outer_width - 20 <= extents.width < outer_width and
                            outer_height - 60 <= extents.height < outer_height,
                            f"inside the frame: {extents.width}x{extents.height}; the frame "
                            f"with it should be {outer_width}x{outer_height}")
            for button, accessible in zip(BUTTONS, atspi.push_buttons(main)):
                with self.subTest(button.name):
                    self.assertEqual(accessible.name, button.caption)
                    atspi.press(accessible)
                    box = atspi.window(app, pyatspi.ROLE_ALERT, button.box_title)
                    self.assertEqual(atspi.texts(box), [button.box_text])
                    atspi.press(atspi.push_buttons(box)[0])
                    atspi.wait_until_gone(app, pyatspi.ROLE_ALERT, button.box_title)
            self.assertIsNone(program.poll(), session.output(program))
            # The compositor knows each window, the boxes' too, for the program's by the
            # desktop entry it names.
            self.assertEqual(set(re.findall(r'set_app_id\("([^"]*)"\)', session.output(program))),
                             {APP_ID})
            # Each box is a window of its own, tied to none (a parent would make it the main
            # window's), whose size is fixed, so that the compositor neither resizes nor
            # maximises it.
            log = session.output(program)
            toplevels = re.findall(r"get_toplevel\(new id xdg_toplevel@(\d+)\)", log)
            self.assertEqual(len(toplevels), 1 + len(BUTTONS), "one main window and two boxes")
            for toplevel in toplevels[1:]:
                request = rf"xdg_toplevel@{toplevel}\.(set_min_size|set_max_size|set_parent)"
                sizes = {name: rest for name, rest in
                         re.findall(request + r"\(([^)]*)\)", log)}
                self.assertNotIn("set_parent", sizes, f"box {toplevel} has an owner")
                self.assertEqual(sizes.get("set_min_size"), sizes.get("set_max_size"))
                self.assertNotEqual(sizes.get("set_min_size", "0, 0"), "0, 0")
            self.assertNotIn("xcb", session.output(program),
                             "the program reached for X11 on a Wayland desktop")


if __name__ == "__main__":
    atspi.run_on_private_bus()
    watchdog(60)
    # Our own warning filters stand: pyatspi's deprecations are for pyatspi to mend.
    unittest.main(argv=[__file__], verbosity=2, warnings=False)
