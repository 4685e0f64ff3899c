"""A fontconfig configuration that knows some font files and nothing else."""

import os

# A face without Hangul, on every machine the tests run on.
DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def only_these_fonts(folder, files):
    """Writes into the folder a configuration that knows these font files alone, each linked
    into a folder of its own, and returns its file, for FONTCONFIG_FILE."""
    fonts = os.path.join(folder, "fonts")
    os.makedirs(fonts)
    for file in files:
        os.symlink(file, os.path.join(fonts, os.path.basename(file)))
    config = os.path.join(folder, "fonts.conf")
    with open(config, "w") as out:
        out.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                  f"<fontconfig>\n  <dir>{fonts}</dir>\n  <cachedir>{folder}/cache</cachedir>\n"
                  "</fontconfig>\n")
    return config
