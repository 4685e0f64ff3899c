"""The Debian source package says what the project says: debian/changelog's latest entry is of
the project's version and of the day of the release that the AppStream metadata names, and
debian/copyright carries LICENSE's copyright and its text.
    debian_source.py SOURCE_DIR VERSION METAINFO
"""

import os
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from datetime import datetime, timezone
from email.utils import parsedate_to_datetime


def paragraphs(path):
    """The paragraphs of a Debian control file, each a dict of its fields; a field's lines
    after its first are kept as they stand, their leading space taken off."""
    with open(path, encoding="utf-8") as file:
        blocks = [block for block in re.split(r"\n\s*\n", file.read()) if block.strip()]
    result = []
    for block in blocks:
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith("#"):
                continue
            if line[:1].isspace():
                fields[name] += "\n" + line[1:]
            else:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        result.append(fields)
    return result


class DebianSource(unittest.TestCase):
    def changelog(self, field):
        return subprocess.run(["dpkg-parsechangelog", "-l",
                               os.path.join(SOURCE, "debian", "changelog"), "-S", field],
                              capture_output=True, text=True, check=True).stdout.strip()

    def test_the_latest_changelog_entry_is_the_release(self):
        release = ElementTree.parse(METAINFO).find("releases/release")
        self.assertEqual(self.changelog("Version"), VERSION)
        self.assertEqual(release.get("version"), VERSION, "the AppStream metadata's release")
        day = parsedate_to_datetime(self.changelog("Date")).astimezone(timezone.utc)
        self.assertEqual(day.date(), datetime.fromisoformat(release.get("date")).date(),
                         "the changelog's entry is not of the AppStream release's day")

    def test_the_copyright_file_carries_the_licence(self):
        with open(os.path.join(SOURCE, "LICENSE"), encoding="utf-8") as file:
            licence = file.read()
        notice = re.search(r"^Copyright \([cC]\) (.+)$", licence, re.MULTILINE).group(1)
        text = licence[licence.index("Permission"):].strip()
        files, = [p for p in paragraphs(os.path.join(SOURCE, "debian", "copyright"))
                  if p.get("Files") == "*"]
        self.assertEqual(files["Copyright"], notice)
        name = files["License"]
        held, = [p for p in paragraphs(os.path.join(SOURCE, "debian", "copyright"))
                 if "Files" not in p and p.get("License", "").startswith(name + "\n")]
        # In the file, an empty line of the text is a lone full stop.
        lines = held["License"].splitlines()[1:]
        self.assertEqual("\n".join("" if line == "." else line for line in lines), text)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: debian_source.py SOURCE_DIR VERSION METAINFO")
    SOURCE, VERSION, METAINFO = sys.argv[1:]
    del sys.argv[1:]
    unittest.main(verbosity=2)
