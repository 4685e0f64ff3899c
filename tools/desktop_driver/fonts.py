"""A machine with fewer fonts than this one, without removing any: a fontconfig configuration
that knows some fonts and nothing else, for FONTCONFIG_FILE. The system's own rules (aliases,
hinting, the order of scripts) still apply, as on a machine that has only those fonts.

    python3 -m desktop_driver.fonts FONT... -- COMMAND [ARG...]

runs the command with only these fonts (files or folders of them) and exits as it did."""

import os
import subprocess
import sys
import tempfile

# A face without Hangul, on every machine the tests run on.
DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def only_these_fonts(folder, fonts):
    """Writes into the folder a configuration that knows these fonts alone and returns its
    file. Each is a font file, linked into a folder of the configuration's own, or a folder of
    fonts, taken whole. Caches of the configuration's own go into the folder; the system's are
    read where they are, so that a system folder is not read afresh."""
    linked = os.path.join(folder, "fonts")
    os.makedirs(linked, exist_ok=True)
    folders = [linked]
    for font in fonts:
        if not os.path.exists(font):
            raise FileNotFoundError(f"no font {font} on this machine")
        if os.path.isdir(font):
            folders.append(font)
        else:
            os.symlink(font, os.path.join(linked, os.path.basename(font)))
    config = os.path.join(folder, "fonts.conf")
    with open(config, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                  + "".join(f"  <dir>{path}</dir>\n" for path in folders)
                  + f"  <cachedir>{folder}/cache</cachedir>\n"
                  "  <cachedir>/var/cache/fontconfig</cachedir>\n"
                  '  <include ignore_missing="yes">/etc/fonts/conf.d</include>\n'
                  "</fontconfig>\n")
    return config


def font_files(env):
    """How many font files fontconfig lists under this environment's configuration."""
    listed = subprocess.run(["fc-list", "--format", "%{file}\n"], env=env, capture_output=True,
                            text=True, check=True, timeout=60).stdout
    return len(set(listed.splitlines()))


def main(argv):
    if "--" not in argv or argv.index("--") + 1 == len(argv):
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    fonts, command = argv[:argv.index("--")], argv[argv.index("--") + 1:]
    with tempfile.TemporaryDirectory(prefix="classdemo-fonts-") as folder:
        try:
            config = only_these_fonts(folder, fonts)
        except FileNotFoundError as error:
            print(f"desktop_driver.fonts: {error}", file=sys.stderr)
            return 1
        code = subprocess.run(command, env={**os.environ, "FONTCONFIG_FILE": config}).returncode
    return code if code >= 0 else 128 - code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
