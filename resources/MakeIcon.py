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

SIZE = 32
SMALL_SIZE = 16
# The standard 16-colour palette, as (blue, green, red, 0) quads.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]  # (red, green, blue)
TRANSPARENT = None
DARK_GREY, NAVY, BLUE, WHITE, YELLOW = 8, 4, 12, 15, 11


def canvas(size):
    pixels = [[TRANSPARENT] * size for _ in range(size)]

    def put(x, y, colour):
        if 0 <= x < size and 0 <= y < size:
            pixels[y][x] = colour

    return pixels, put


def draw():
    pixels, put = canvas(SIZE)

    # Dashed outline: the abstract declaration.
    for i in range(1, 21):
        if (i // 2) % 2 == 0:
            for x, y in ((i, 1), (i, 20), (1, i), (20, i)):
                put(x, y, DARK_GREY)
    # Solid box with a light edge: the implementation.
    for y in range(9, 31):
        for x in range(9, 31):
            edge = x in (9, 30) or y in (9, 30)
            put(x, y, NAVY if edge else BLUE)
    # A yellow arrow from the outline into the box.
    for i in range(4, 15):
        put(i, i, YELLOW)
        put(i + 1, i, YELLOW)
    for d in range(4):
        put(14 - d, 14, YELLOW)
        put(14, 14 - d, YELLOW)
    # Three white bars inside the box: the operations it supplies.
    for row in (15, 20, 25):
        for x in range(14, 27):
            put(x, row, WHITE)
            put(x, row + 1, WHITE)
    return pixels


def draw_small():
    """The same picture on a 16-pixel grid: each part keeps its place, one pixel for two."""
    pixels, put = canvas(SMALL_SIZE)
    for i in range(0, 11):
        if i % 2 == 0:
            for x, y in ((i, 0), (i, 10), (0, i), (10, i)):
                put(x, y, DARK_GREY)
    for y in range(4, 16):
        for x in range(4, 16):
            edge = x in (4, 15) or y in (4, 15)
            put(x, y, NAVY if edge else BLUE)
    for i in range(2, 8):
        put(i, i, YELLOW)
    for d in range(3):
        put(7 - d, 7, YELLOW)
        put(7, 7 - d, YELLOW)
    for row in (8, 10, 12):
        for x in range(8, 14):
            put(x, row, WHITE)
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
    for name, pixels in (("MAINICON.ico", draw()), ("MAINICON-16px.ico", draw_small())):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(ico(pixels))
