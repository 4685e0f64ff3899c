"""Every released file says the project's version: versions.py VERSION PACKAGE...

A Debian package must be named for it and say it in its control data, its changelog, its
AppStream release and its manual page; a Windows zip must be named for it and hold a program
whose version resource and manifest, and a read-me, that say it; a Windows installer must be
named for it, install it as its product version, say it in its summary and as its program's
file version, and hold that program too, which is called by the installer's product name. Each
is read from the package itself."""

import gzip
import io
import os
import re
import struct
import subprocess
import sys
import tarfile
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

from program_facts import APP_ID


def four_parts(version):
    return ".".join((version.split(".") + ["0"] * 4)[:4])


def utf16(text):
    return text.encode("utf-16-le")


def fixed_info(program):
    """Where the fixed part of a PE program's version resource starts."""
    start = program.find(utf16("VS_VERSION_INFO"))
    if start < 0:
        raise AssertionError("the program has no version resource")
    return program.find(struct.pack("<I", 0xFEEF04BD), start)


def version_string(program, name):
    """The value of NAME in the string table of a PE program's version resource."""
    key = program.find(utf16(name) + b"\0\0", fixed_info(program))
    if key < 0:
        raise AssertionError(f"the version resource has no {name}")
    # The value follows its key's terminator, padded to a 32-bit boundary.
    at = key + len(utf16(name)) + 2
    at += -at % 4
    end = at
    while program[end:end + 2] != b"\0\0":
        end += 2
    return program[at:end].decode("utf-16-le")


def version_resource(program):
    """The fixed file and product versions, and the string table's two, of a PE program."""
    _, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from(
        "<6I", program, fixed_info(program))

    def dotted(high, low):
        return f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}"

    return {"fixed file version": dotted(file_ms, file_ls),
            "fixed product version": dotted(product_ms, product_ls),
            "FileVersion": version_string(program, "FileVersion"),
            "ProductVersion": version_string(program, "ProductVersion")}


def manifest_version(program):
    """The version that a PE program's manifest gives the program itself."""
    found = re.search(rb'<assemblyIdentity type="win32" name="classdemo" version="([^"]*)"',
                      program)
    if found is None:
        raise AssertionError("the program's manifest does not name it")
    return found[1].decode()


class Versions(unittest.TestCase):
    def check_deb(self, deb):
        self.assertEqual(os.path.basename(deb), f"classdemo_{VERSION}_amd64.deb")
        control = subprocess.run(["dpkg-deb", "-f", deb, "Version"], capture_output=True,
                                 text=True, check=True).stdout.strip()
        self.assertEqual(control, VERSION, "the control data")
        files = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True,
                               check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(files)) as tar:
            def read(path):
                return tar.extractfile("./usr/share/" + path).read()

            changelog = gzip.decompress(read("doc/classdemo/changelog.gz")).decode()
            self.assertRegex(changelog.splitlines()[0], rf"^classdemo \({re.escape(VERSION)}\) ",
                             "the changelog's latest entry")
            metainfo = ElementTree.fromstring(read(f"metainfo/{APP_ID}.metainfo.xml"))
            self.assertEqual(metainfo.find("releases/release").get("version"), VERSION,
                             "the AppStream metadata's latest release")
            page = gzip.decompress(read("man/man1/classdemo.1.gz")).decode()
            heading = next(line for line in page.splitlines() if line.startswith(".TH "))
            self.assertIn(f'"classdemo {VERSION}"', heading, "the manual page's heading")

    def check_zip(self, download):
        self.assertEqual(os.path.basename(download), f"classdemo-{VERSION}-win64.zip")
        with zipfile.ZipFile(download) as archive:
            def read(name):
                member = next(m for m in archive.namelist() if m.endswith("/" + name))
                return archive.read(member)

            self.check_program(read("classdemo.exe"))
            first_line = read("README.txt").decode("utf-8-sig").splitlines()[0]
            self.assertEqual(first_line, f"classdemo {VERSION}", "the read-me")

    def check_program(self, program):
        self.assertEqual(version_resource(program),
                         {"fixed file version": four_parts(VERSION),
                          "fixed product version": four_parts(VERSION),
                          "FileVersion": VERSION, "ProductVersion": VERSION},
                         "the program's version resource")
        self.assertEqual(manifest_version(program), four_parts(VERSION), "the program's manifest")

    def check_msi(self, installer):
        self.assertEqual(os.path.basename(installer), f"classdemo-{VERSION}-win64.msi")

        def msiinfo(command, *arguments):
            return subprocess.run(["msiinfo", command, installer, *arguments],
                                  capture_output=True, text=True, check=True).stdout

        # The table's export begins with three lines: the column names, their types, its name.
        properties = dict(line.split("\t", 1) for line in
                          msiinfo("export", "Property").splitlines()[3:])
        self.assertEqual(properties["ProductVersion"], VERSION, "the installer's product version")
        self.assertIn(f"Subject: Class Demo {VERSION}\n", msiinfo("suminfo"),
                      "the installer's summary")
        # Windows Installer compares the version of the file it installs with the one it finds.
        files = {row[0]: row for row in (line.split("\t") for line in
                                         msiinfo("export", "File").splitlines()[3:])}
        self.assertEqual(files["classdemo.exe"][4], four_parts(VERSION), "the program's File row")
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["msiextract", "--directory", folder, installer], capture_output=True,
                           check=True)
            with open(os.path.join(folder, "Programs", "classdemo", "classdemo.exe"), "rb") as file:
                program = file.read()
        self.check_program(program)
        # The one name a user sees, in the Start menu, Apps and features, Task Manager.
        for name in ("ProductName", "FileDescription"):
            self.assertEqual(version_string(program, name), properties["ProductName"],
                             f"the program's {name}")

    def test_every_package_says_the_project_version(self):
        for package in PACKAGES:
            with self.subTest(package=os.path.basename(package)):
                if package.endswith(".deb"):
                    self.check_deb(package)
                elif package.endswith(".zip"):
                    self.check_zip(package)
                elif package.endswith(".msi"):
                    self.check_msi(package)
                else:
                    self.fail(f"{package} is neither a Debian package, a zip nor an installer")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: versions.py VERSION PACKAGE...")
    VERSION, PACKAGES = sys.argv[1], sys.argv[2:]
    del sys.argv[1:]
    unittest.main(verbosity=2)
