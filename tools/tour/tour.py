"""Shows the program working on a private desktop, in screenshots, for whoever has no display:
looks at the main window, presses each button, looks at the box it opens and dismisses it with
Enter, then closes the main window. Tells what it saved and how the program ended.

usage: tour.py PROGRAM OUTPUT-FOLDER"""

import os
import sys

from desktop_driver import Desktop, Failure, wait
from program_facts import BUTTONS, MAIN_TITLE, MAIN_WINDOW_PICTURE


def save(desktop, window, path, what):
    image = desktop.screenshot(desktop.server.outer_frame(window))
    image.save_png(path)
    print(f"saved {path} ({image.width}x{image.height}, {what})")


def tour(program, folder):
    os.makedirs(folder, exist_ok=True)
    with Desktop() as desktop:
        print(f"private desktop on display {desktop.display} with openbox")
        run = desktop.start_program(program)
        try:
            main = desktop.wait_for_window(MAIN_TITLE, run)
            save(desktop, main, os.path.join(folder, MAIN_WINDOW_PICTURE), "the main window")
            for button in BUTTONS:
                x, y, width, height = button.area
                desktop.click(main, (x + width // 2, y + height // 2))
                box = desktop.wait_for_window(button.box_title, run, wait.STEP)
                desktop.wait_for_focus(box)
                save(desktop, box, os.path.join(folder, button.box_picture),
                     f'the box "{button.box_title}" that {button.name} opens')
                desktop.keys("Return")
                desktop.wait_until_gone(box)
            desktop.request_close(main)
            exit = run.wait(wait.EXIT)
        except Failure as failure:
            print(f"tour failed: {failure}")
            # Some failures quote the program's stderr already; the others need it as much.
            said = run.stderr()
            if said and said not in str(failure):
                print("the program's stderr so far:\n" + said, end="")
            return False
        print(f"{os.path.basename(program)} {exit} after its main window was closed")
        if not exit.ended_with(0):
            print("expected exit code 0; its stderr:\n" + run.stderr(), end="")
            return False
        return True


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[-1] + "\nRuns PROGRAM on a private desktop, presses its "
                 "buttons and saves " + ", ".join([MAIN_WINDOW_PICTURE] + [
                     b.box_picture for b in BUTTONS]) + " into OUTPUT-FOLDER.")
    sys.exit(0 if tour(sys.argv[1], sys.argv[2]) else 1)
