"""The Windows build under Wine, beside the Linux programs: one wineserver for the whole run,
and where the client area lies in the X window that Wine gives a Windows window."""

import os
import subprocess

# Wine's default metrics at 96 dpi: the frame it draws into the window.
BORDER = 4
CAPTION = 19


class PersistentWineServer:
    """One wineserver for the whole run, so that only the warm-up pays for its start-up: kept
    running after each program ends (-p) and ended with the run (-k). The prefix is shared with
    the tests, which leave it at the density of their last run: the run sets 96 dpi, at which
    the harness finds the buttons."""

    def __init__(self, prefix):
        self.prefix = prefix
        if prefix:
            self._call("wineserver", "-p")
            self._call("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                       "/t", "REG_DWORD", "/d", "96", "/f")

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        if self.prefix:
            self._call("wineserver", "-k")

    def _call(self, *command):
        env = {**os.environ, "WINEPREFIX": self.prefix, "WINEDEBUG": "-all"}
        env.pop("DISPLAY", None)  # none of it opens a window
        subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30, check=False)


def client_area(window):
    """Under Wine the X window is the whole Windows window, frame included."""
    x, y, width, height = window.outer_area
    return (x + BORDER, y + BORDER + CAPTION, width - 2 * BORDER, height - 2 * BORDER - CAPTION)
