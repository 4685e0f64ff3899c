"""A click on a button opens its box, a top-level window that the key closes, and the main
window stays; a box opened while others are open opens beside them, and each closes alone."""

import pytest

from desktop_driver import Desktop
from program_facts import BUTTONS
from using_the_program import assert_ended_with, centre, close, dismiss_box, open_box, start


# A few pixels inside opposite corners: a button smaller than it should be, or elsewhere,
# misses one of these clicks even when it still catches one at its centre.
def near_top_left(area):
    x, y, _, _ = area
    return (x + 3, y + 3)


def near_bottom_right(area):
    x, y, width, height = area
    return (x + width - 4, y + height - 4)


# Each button at its centre, closed with Return, and near one corner or the other, in turn,
# closed with Space or Escape.
CORNERS = [(near_top_left, "space"), (near_bottom_right, "Escape")]
BOX_CASES = [
    (f"{b.name}AtItsCentreThenReturn", b, centre(b.area), "Return") for b in BUTTONS] + [
    (f"{b.name}{corner.__name__.title().replace('_', '')}Then{key.title()}", b,
     corner(b.area), key)
    for i, b in enumerate(BUTTONS) for corner, key in [CORNERS[i % len(CORNERS)]]]


@pytest.mark.parametrize("button, point, key", [case[1:] for case in BOX_CASES],
                         ids=[case[0] for case in BOX_CASES])
def test_click_opens_a_top_level_box_that_the_key_closes(program, button, point, key):
    with Desktop() as desktop:
        server = desktop.server
        run, main = start(desktop, program)
        box = open_box(desktop, run, main, point, button.box_title)
        assert box != main
        assert server.transient_for(box) is None, \
            "the box belongs to another window; it should have no owner"
        assert len(server.find_windows(button.box_title)) == 1, "one click, one box"
        for other in BUTTONS:
            if other.box_title != button.box_title:
                assert server.find_windows(other.box_title) == [], \
                    f"{button.name} also opened the box of {other.name}"
        dismiss_box(desktop, box, key)
        assert server.is_shown(main)
        assert_ended_with(close(desktop, run, main), 0, run)


@pytest.mark.parametrize("first_opened_first", [True, False],
                         ids=["FirstOpenedClosedFirst", "LastOpenedClosedFirst"])
def test_each_button_opens_a_box_while_the_others_are_open(program, first_opened_first):
    with Desktop() as desktop:
        server = desktop.server
        run, main = start(desktop, program)
        boxes = []
        for button in BUTTONS:
            # The click lands on the main window while the boxes before are up: it must still
            # respond.
            box = open_box(desktop, run, main, centre(button.area), button.box_title)
            assert box not in boxes
            for earlier in boxes:
                assert server.is_shown(earlier), "opening another box closed one already open"
            boxes.append(box)
        closing = boxes if first_opened_first else boxes[::-1]
        for i, box in enumerate(closing):
            desktop.activate(box)
            dismiss_box(desktop, box, "Return")
            for left in closing[i + 1:]:
                assert server.is_shown(left), "closing one box closed another too"
        assert_ended_with(close(desktop, run, main), 0, run)
