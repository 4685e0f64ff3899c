#!/usr/bin/env python3
"""Every size of the icon in the desktop's icon theme has hard pixels: it is one of the
icon's drawings enlarged by a whole number of pixels, with nearest-neighbour scaling, and
centred; never a smoothed rescale, whose blended colours blur it in menus and panels.
    desktop_icons_test.py THEME_FOLDER APP_ID DRAWING.ico...
"""
import glob
import os
import sys
import unittest

from PIL import Image

THEME, APP_ID, *DRAWINGS = sys.argv[1:]
del sys.argv[1:]
# The sizes of menus and panels, which a smoothed rescale of the large drawing blurs most.
SMALL_SIZES = (16, 22, 24)


def pixels(image):
    """RGBA pixels, every fully transparent one alike."""
    return [p if p[3] else (0, 0, 0, 0) for p in image.convert("RGBA").getdata()]


def enlargements(size):
    """Each drawing enlarged by each whole number that fits `size`, centred on it."""
    for path in DRAWINGS:
        drawing = Image.open(path).convert("RGBA")
        for factor in range(1, size // drawing.width + 1):
            enlarged = drawing.resize((drawing.width * factor,) * 2, Image.NEAREST)
            canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
            border = (size - enlarged.width) // 2
            canvas.paste(enlarged, (border, border))
            yield f"{os.path.basename(path)} times {factor}", pixels(canvas)


class DesktopIcons(unittest.TestCase):
    def test_every_size_is_a_drawing_enlarged_by_whole_pixels(self):
        icons = {}
        for path in glob.glob(os.path.join(THEME, "*x*", "apps", APP_ID + ".png")):
            folder = os.path.basename(os.path.dirname(os.path.dirname(path)))  # e.g. 16x16
            icons[int(folder.split("x")[0])] = path
        for size in SMALL_SIZES:
            self.assertIn(size, icons, f"no {size}x{size} icon in {THEME}")
        for size, path in sorted(icons.items()):
            with self.subTest(size=size):
                icon = Image.open(path)
                self.assertEqual(icon.size, (size, size))
                found = pixels(icon)
                matches = [name for name, reference in enlargements(size) if reference == found]
                self.assertTrue(matches, f"{path} is no drawing enlarged by whole pixels")


if __name__ == "__main__":
    unittest.main()
