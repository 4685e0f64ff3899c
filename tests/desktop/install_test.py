"""`cmake --install` puts the program, its desktop entry, its icon at each size of the
hicolor theme and its AppStream metadata where a Linux desktop looks for them, and the
installed copies pass the desktop's own validators."""

import configparser
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from desktop_driver import png_size
from program_facts import APP_ID

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


# The build tree whose files `cmake --install` copies.
BUILD_DIR = os.environ.get("CLASSDEMO_BUILD_DIR", "")


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not BUILD_DIR:
            raise AssertionError("set CLASSDEMO_BUILD_DIR to the build tree to install")
        cls.prefix = tempfile.mkdtemp(prefix="classdemo-install-")
        result = subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", cls.prefix],
                                capture_output=True, text=True, timeout=60)
        if result.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + result.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def validate(self, argv):
        result = subprocess.run(argv, capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_desktop_entry_starts_the_installed_program(self):
        entry = self.path("share", "applications", APP_ID + ".desktop")
        self.validate(["desktop-file-validate", entry])
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(entry, encoding="utf-8")
        fields = parser["Desktop Entry"]
        self.assertEqual(fields["Type"], "Application")
        command = fields["Exec"].split()[0]
        self.assertTrue(os.access(self.path("bin", command), os.X_OK),
                        f"Exec names {command}, which is not in {self.path('bin')}")
        self.assertEqual(fields["Icon"], APP_ID)

    def test_the_icon_is_there_at_each_size_of_the_theme(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                icon = self.path("share", "icons", "hicolor", f"{size}x{size}", "apps",
                                 APP_ID + ".png")
                self.assertEqual(png_size(icon), (size, size))

    def test_the_metadata_names_the_entry_and_the_licence_and_no_address(self):
        metainfo = self.path("share", "metainfo", APP_ID + ".metainfo.xml")
        result = subprocess.run(["appstreamcli", "validate", "--no-net", metainfo],
                                capture_output=True, text=True, timeout=30)
        # The validator's errors and warnings, as "E: id:line: tag" lines; its infos are advice.
        # We own no web site, so the one warning allowed is the missing home page, which
        # AppStream 1.0 warns of and older validators do not.
        faults = [line for line in result.stdout.splitlines()
                  if re.match(r"[EW]: ", line) and not line.endswith(": url-homepage-missing")]
        self.assertEqual(faults, [], result.stdout + result.stderr)
        self.assertTrue(result.returncode == 0 or "url-homepage-missing" in result.stdout,
                        result.stdout + result.stderr)
        with open(metainfo, encoding="utf-8") as xml:
            text = xml.read()
        self.assertIn(f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>', text)
        self.assertIn("<project_license>MIT</project_license>", text)
        # We own no web site, so neither a home page nor a screenshot can be named.
        self.assertNotIn("://", text)
