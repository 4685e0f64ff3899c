"""What a Windows shortcut opens: shortcut.py LINK prints three lines, the path of the file it
opens, the folder it starts in, and the icon it shows ("" when it shows its target's own).

A .lnk file is a shell link: a fixed header, then by its flags an item list, a block with the
target's local path, and counted strings (UTF-16 when the unicode flag is set)."""

import struct
import sys

HAS_ITEM_LIST = 0x01
HAS_LOCATION = 0x02
HAS_NAME = 0x04
HAS_RELATIVE_PATH = 0x08
HAS_WORKING_FOLDER = 0x10
HAS_ARGUMENTS = 0x20
HAS_ICON_LOCATION = 0x40
IS_UNICODE = 0x80
STRINGS = (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_FOLDER, HAS_ARGUMENTS, HAS_ICON_LOCATION)
LINK_CLASS = bytes.fromhex("0114020000000000c000000000000046")


def terminated(data, at, wide):
    """The text at AT up to its terminating zero, of bytes or of UTF-16 code units."""
    width = 2 if wide else 1
    end = at
    while data[end:end + width] != b"\0" * width:
        end += width
    return data[at:end].decode("utf-16-le" if wide else "cp1252")


def read_shortcut(data):
    size, = struct.unpack_from("<I", data, 0)
    if size != 0x4C or data[4:20] != LINK_CLASS:
        raise ValueError("not a shell link")
    flags, = struct.unpack_from("<I", data, 0x14)
    at = size
    if flags & HAS_ITEM_LIST:
        items, = struct.unpack_from("<H", data, at)
        at += 2 + items
    target = ""
    if flags & HAS_LOCATION:
        location_size, header_size, _, _, local_path = struct.unpack_from("<5I", data, at)
        if header_size >= 0x24:
            wide_path, = struct.unpack_from("<I", data, at + 0x1C)
            target = terminated(data, at + wide_path, wide=True)
        else:
            target = terminated(data, at + local_path, wide=False)
        at += location_size
    strings = {}
    width = 2 if flags & IS_UNICODE else 1
    for flag in STRINGS:
        if flags & flag:
            count, = struct.unpack_from("<H", data, at)
            at += 2
            text = data[at:at + count * width]
            # Wine counts the terminating zero too.
            strings[flag] = text.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
            at += count * width
    return target, strings.get(HAS_WORKING_FOLDER, ""), strings.get(HAS_ICON_LOCATION, "")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as link:
        print("\n".join(read_shortcut(link.read())))
