"""Screenshots of the main window and of each box, with their frames, saved under their own
names; each shows its Hangul drawn, for it looks otherwise where no font has Hangul."""

import os
import tempfile

from desktop_driver import Desktop, png_size, poll_until, wait
from desktop_driver.fonts import DEJAVU_SANS, only_these_fonts
from program_facts import BUTTONS, MAIN_WINDOW_AREA, MAIN_WINDOW_PICTURE
from using_the_program import assert_ended_with, centre, dismiss_box, open_box, start


def shoot(desktop, window, path):
    """Saves the window with its frame, and checks the file."""
    if os.path.exists(path):
        os.remove(path)  # a picture from an earlier run must not pass for this one
    frame = desktop.server.outer_frame(window)
    image = desktop.screenshot(frame)
    assert image.size == frame[2:], f"{path}: the window is not wholly on the screen"
    image.save_png(path)
    assert png_size(path) == frame[2:], path
    assert image.colours() > 1, f"{path} is all one colour"
    return image


def shoot_a_run(desktop, program, folder):
    """Runs the program, saves its pictures in the folder under their own names, and closes it.
    Returns the main window's picture, each box's in the order of BUTTONS, and where each
    button lies in the picture of the main window."""
    run, main = start(desktop, program)
    server = desktop.server
    assert poll_until(wait.STEP, lambda: server.outer_frame(main) == MAIN_WINDOW_AREA), \
        f"the main window did not settle at {MAIN_WINDOW_AREA}"
    # The pointer where no button is, whatever an earlier run left under it.
    desktop.click(main, (4, 4))
    main_picture = shoot(desktop, main, os.path.join(folder, MAIN_WINDOW_PICTURE))
    frame, client = server.outer_frame(main), server.client_area(main)
    boxes, buttons = [], []
    for button in BUTTONS:
        x, y, width, height = button.area
        buttons.append((client[0] - frame[0] + x, client[1] - frame[1] + y, width, height))
        box = open_box(desktop, run, main, centre(button.area), button.box_title)
        boxes.append(shoot(desktop, box, os.path.join(folder, button.box_picture)))
        dismiss_box(desktop, box, "Return")
    desktop.request_close(main)
    assert_ended_with(run.wait(wait.EXIT), 0, run)
    return main_picture, boxes, buttons


def test_saves_the_main_window_and_each_box_with_its_frame_and_its_hangul_drawn(program):
    with Desktop() as desktop:
        shown, shown_boxes, buttons = shoot_a_run(desktop, program,
                                                  os.environ["CLASSDEMO_SCREENSHOT_DIR"])
    assert len(shown_boxes) == len(BUTTONS)
    for i, box in enumerate(shown_boxes):
        for j in range(i + 1, len(shown_boxes)):
            if (BUTTONS[i].box_title, BUTTONS[i].box_text) != (BUTTONS[j].box_title,
                                                              BUTTONS[j].box_text):
                assert box != shown_boxes[j], "two boxes look the same, though they say otherwise"

    # The same run with no face that has Hangul, where each Hangul letter is an empty box:
    # every caption and every box must look otherwise under the tests' fonts. (The titles are
    # the window manager's to draw, with fonts of its own.)
    with tempfile.TemporaryDirectory(prefix="without-hangul-") as folder, Desktop() as desktop:
        desktop.env["FONTCONFIG_FILE"] = only_these_fonts(os.path.join(folder, "fonts"),
                                                          [DEJAVU_SANS])
        unlettered, unlettered_boxes, _ = shoot_a_run(desktop, program, folder)
    assert len(unlettered_boxes) == len(shown_boxes)
    assert unlettered.size == shown.size
    for button, area, box, plain_box in zip(BUTTONS, buttons, shown_boxes, unlettered_boxes):
        assert shown.crop(*area) != unlettered.crop(*area), \
            f"{button.name}'s caption looks as it does with no Hangul font"
        assert box != plain_box, f"the box of {button.name} looks as it does with no Hangul font"
