"""Screenshots: RGB pictures of an area of the screen, taken once the area has stopped
changing, and saved as PNG files."""

import os
import struct
import time
import zlib

from .wait import Failure


class Image:
    """An RGB picture, as much of one as the tests measure."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @property
    def size(self):
        return self.width, self.height

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]

    def crop(self, x, y, width, height):
        rows = [self.pixels[((y + row) * self.width + x) * 3:((y + row) * self.width + x + width)
                            * 3] for row in range(height)]
        return Image(width, height, b"".join(rows))

    def colours(self):
        return len({self.pixels[i:i + 3] for i in range(0, len(self.pixels), 3)})

    def __eq__(self, other):
        return self.size == other.size and self.pixels == other.pixels

    def save_png(self, path):
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        stride = self.width * 3
        raw = b"".join(b"\0" + self.pixels[row * stride:(row + 1) * stride]
                       for row in range(self.height))
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "wb") as png:
            png.write(b"\x89PNG\r\n\x1a\n"
                      + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0,
                                                   0, 0))
                      + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG picture")
    return struct.unpack(">II", header[16:24])


def screenshot(server, area, timeout):
    """What the screen shows in the area, clipped to the screen, once two grabs a moment apart
    agree: a window just mapped may not have painted yet."""
    x, y, width, height = area
    screen_width, screen_height = server.screen_size()
    left, top = max(0, x), max(0, y)
    right, bottom = min(screen_width, x + width), min(screen_height, y + height)
    if right <= left or bottom <= top:
        raise Failure(f"the area {area} lies off the screen")
    shown = (left, top, right - left, bottom - top)
    deadline = time.monotonic() + timeout
    last = server.grab(*shown)
    while True:
        time.sleep(0.1)
        current = server.grab(*shown)
        if current == last:
            return Image(shown[2], shown[3], current)
        if time.monotonic() >= deadline:
            raise Failure(f"the screen area {shown} was still changing after {timeout} s")
        last = current
