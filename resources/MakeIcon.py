#!/usr/bin/env python3
"""Writes MAINICON.ico, the program's icon: one 32x32 image in 16 colours; and
MAINICON-16px.ico, the same picture drawn again at 16x16 for the small sizes of
desktop menus and panels, where halving the large one would blur it.

The picture: a dashed outline (the abstract class) behind a solid box (the
class that implements it). Run it again after changing the drawing:
    MakeIcon.py [FOLDER]    (this script's own folder by default)
"""
import os
import struct
import sys

# Where each part of the picture lies on each grid the icon is drawn on. Each part keeps its
# place on the small grid, one pixel for about two, and one pixel is the thinnest line.
GRIDS = {
    32: dict(outline=(1, 20), dash=2, box=(9, 30), arrow=(4, 14), arrow_width=2, head=4,
             bars=(15, 20, 25), bar_span=(14, 26), bar_height=2),
    16: dict(outline=(0, 10), dash=1, box=(4, 15), arrow=(2, 7), arrow_width=1, head=3,
             bars=(8, 10, 12), bar_span=(8, 13), bar_height=1),
}
# The standard 16-colour palette, as (blue, green, red, 0) quads.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]  # (red, green, blue)
TRANSPARENT = None
DARK_GREY, NAVY, BLUE, WHITE, YELLOW = 8, 4, 12, 15, 11


def draw(size):
    grid = GRIDS[size]
    pixels = [[TRANSPARENT] * size for _ in range(size)]

    def put(x, y, colour):
        if 0 <= x < size and 0 <= y < size:
            pixels[y][x] = colour

    # Dashed outline: the abstract declaration.
    low, high = grid["outline"]
    for i in range(low, high + 1):
        if (i // grid["dash"]) % 2 == 0:
            for x, y in ((i, low), (i, high), (low, i), (high, i)):
                put(x, y, DARK_GREY)
    # Solid box with a light edge: the implementation.
    low, high = grid["box"]
    for y in range(low, high + 1):
        for x in range(low, high + 1):
            edge = x in (low, high) or y in (low, high)
            put(x, y, NAVY if edge else BLUE)
    # A yellow arrow from the outline into the box.
    start, tip = grid["arrow"]
    for i in range(start, tip + 1):
        for width in range(grid["arrow_width"]):
            put(i + width, i, YELLOW)
    for d in range(grid["head"]):
        put(tip - d, tip, YELLOW)
        put(tip, tip - d, YELLOW)
    # Three white bars inside the box: the operations it supplies.
    first, last = grid["bar_span"]
    for row in grid["bars"]:
        for x in range(first, last + 1):
            for height in range(grid["bar_height"]):
                put(x, row + height, WHITE)
    return pixels


def ico(pixels):
    size = len(pixels)
    xor_rows, and_rows = [], []
    for row in reversed(pixels):  # bitmaps are stored bottom-up
        nibbles = [0 if c is None else c for c in row]
        xor_rows.append(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2)))
        bits = 0
        for c in row:
            bits = (bits << 1) | (1 if c is None else 0)
        # Each row of a bitmap fills a whole number of 32-bit words.
        and_rows.append(bits.to_bytes(size // 8, "big").ljust((size + 31) // 32 * 4, b"\0"))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, size in (("MAINICON.ico", 32), ("MAINICON-16px.ico", 16)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(ico(draw(size)))
