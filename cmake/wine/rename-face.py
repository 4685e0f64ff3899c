#!/usr/bin/python3
"""Writes a copy of a TrueType font under another face name, for a Wine prefix that needs
a face of that name with other glyphs than the real one has:
    rename-face.py SOURCE.ttf OUTPUT.ttf NAME [LANGUAGE=NAME...]
NAME is the face's name in English, and each LANGUAGE=NAME (a Windows language id, such as
0x412=굴림 for Korean) the name it has in that language, as Windows lists a face under
the name of the system's language where it has one. The glyphs and their coverage stay
as they are.
"""
import sys

from fontTools.ttLib import TTFont

WINDOWS, UNICODE_BMP, ENGLISH = 3, 1, 0x409
# The family, the full name and the typographic family; the unique and PostScript names.
FACE_NAMES = (1, 4, 16)
ID_NAMES = (3, 6)


def main(source, output, english, *localised):
    font = TTFont(source)
    names = font["name"]
    # Only the Windows records, so that no other platform's record keeps the old name.
    names.names = [record for record in names.names if record.platformID == WINDOWS]
    for record in list(names.names):
        if record.nameID in FACE_NAMES:
            names.removeNames(nameID=record.nameID, langID=record.langID)
    for name_id in FACE_NAMES:
        names.setName(english, name_id, WINDOWS, UNICODE_BMP, ENGLISH)
        for pair in localised:
            language, name = pair.split("=", 1)
            names.setName(name, name_id, WINDOWS, UNICODE_BMP, int(language, 0))
    for name_id in ID_NAMES:
        names.setName(english.replace(" ", ""), name_id, WINDOWS, UNICODE_BMP, ENGLISH)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
