"""Makes the Windows installer, as classdemo.wxs beside this script describes it, with wixl:

    make_installer.py [--wixl WIXL] --version VERSION --time SOURCE_DATE_EPOCH --files FOLDER
                      --action CUSTOM_ACTION_DLL --output OUTPUT

FOLDER holds the files to install (classdemo.exe and LICENSE.txt); the program's icon, for
"Apps and features", is the one in the sources' resources. To what wixl makes it adds the pages
(installer_pages.py) and the program's file version, which wixl leaves out.

Two runs on the same inputs give the same bytes. wixl would stamp each package with a random
package code and with the clock in its summary information, and its cabinet with the files'
times. Here the files carry SOURCE_DATE_EPOCH, and the summary information carries it too; both
codes are derived from everything the package holds, its bytes with both codes left blank: two
packages that differ in anything never share a product code, nor a package code, and two that
are the same share both. Windows Installer refuses a package that keeps an installed product's
code with other contents; one with a code of its own replaces the installed one, whatever their
versions say, as long as it is not older."""

import argparse
import hashlib
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import uuid

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402  (only once the version is chosen)

import installer_pages  # noqa: E402

# The same for every version: what a newer version looks for, to replace it.
UPGRADE_CODE = uuid.UUID("E246AFA2-A746-4333-8461-D290B6AA7778")
FILES = ("classdemo.exe", "LICENSE.txt")
ACTION = "CloseRunningProgram.dll"
HERE = os.path.dirname(os.path.abspath(__file__))
WXS = os.path.join(HERE, "classdemo.wxs")
ICON = os.path.join(HERE, "..", "..", "resources", "MAINICON.ico")
# Windows counts file times in steps of 100 ns from 1601.
FILETIME_AT_UNIX_EPOCH = 116444736000000000
# The Upgrade table's attribute for a maximum version that is included.
MAXIMUM_INCLUDED = 0x200
# What stands for both codes until they are known.
BLANK = uuid.UUID(int=0)


def braced(code):
    return "{" + str(code).upper() + "}"


def file_version(program):
    """The file version of a PE program's version resource, as Windows Installer writes it."""
    with open(program, "rb") as file:
        data = file.read()
    info = data.find("VS_VERSION_INFO".encode("utf-16-le"))
    fixed = data.find(struct.pack("<I", 0xFEEF04BD), info) if info >= 0 else -1
    if fixed < 0:
        sys.exit(f"make_installer: {program} has no version resource")
    high, low = struct.unpack_from("<2I", data, fixed + 8)
    return f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}"


def run(database, sql, *values):
    query = Libmsi.Query.new(database, sql)
    query.execute(installer_pages.record(values))
    query.close()


def stamp(msi, product_code, package_code, time):
    database = Libmsi.Database.new(msi, Libmsi.DbFlags.TRANSACT, None)
    run(database, "UPDATE `Property` SET `Value` = ? WHERE `Property` = 'ProductCode'",
        braced(product_code))
    summary = Libmsi.SummaryInfo.new(database, 3)
    summary.set_string(Libmsi.Property.UUID, braced(package_code))
    filetime = FILETIME_AT_UNIX_EPOCH + time * 10_000_000
    summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
    summary.persist()
    database.commit()


def complete(msi, program, licence):
    """Adds to the package what wixl does not write."""
    database = Libmsi.Database.new(msi, Libmsi.DbFlags.TRANSACT, None)
    # Language 1033, as the program's version resource has it.
    run(database, "UPDATE `File` SET `Version` = ?, `Language` = ? WHERE `File` = ?",
        file_version(program), "1033", os.path.basename(program))
    # Another package of the same version is replaced too, which wixl 0.101 leaves out
    # (IncludeMaximum). The attributes are part of the row's key: the row is written anew.
    query = Libmsi.Query.new(database, "SELECT `UpgradeCode`, `VersionMin`, `VersionMax`, "
                             "`Attributes` FROM `Upgrade` WHERE `ActionProperty` = "
                             "'WIX_UPGRADE_DETECTED'")
    query.execute(None)
    row = query.fetch()
    query.close()
    code, minimum, maximum, attributes = (row.get_string(1), row.get_string(2),
                                          row.get_string(3), row.get_int(4))
    run(database, "DELETE FROM `Upgrade` WHERE `ActionProperty` = ?", "WIX_UPGRADE_DETECTED")
    run(database, "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMin`, `VersionMax`, "
        "`Attributes`, `ActionProperty`) VALUES (?, ?, ?, ?, ?)", code, minimum, maximum,
        attributes | MAXIMUM_INCLUDED, "WIX_UPGRADE_DETECTED")
    with open(licence, encoding="utf-8") as file:
        installer_pages.add_pages(database, file.read())
    database.commit()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wixl", default="wixl")
    parser.add_argument("--version", required=True)
    parser.add_argument("--time", type=int, required=True, help="SOURCE_DATE_EPOCH")
    parser.add_argument("--files", required=True)
    parser.add_argument("--action", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        # wixl finds what it packs in the folder it runs in.
        inputs = [shutil.copyfile(os.path.join(args.files, name), os.path.join(work, name))
                  for name in FILES]
        inputs.append(shutil.copyfile(ICON, os.path.join(work, "classdemo.ico")))
        inputs.append(shutil.copyfile(args.action, os.path.join(work, ACTION)))
        for path in inputs:
            os.utime(path, (args.time, args.time))
        built = os.path.join(work, "classdemo.msi")
        made = subprocess.run(
            [args.wixl, "--arch", "x64", "--define", f"Version={args.version}",
             "--define", f"ProductCode={braced(BLANK)}", "--output", built, WXS],
            cwd=work, capture_output=True, text=True)
        # wixl says "unimplemented" of a shortcut that is not advertised, and makes it all the
        # same: only its failures are worth showing.
        if made.returncode != 0:
            sys.exit(f"make_installer: wixl failed on {WXS}:\n{made.stdout}{made.stderr}")
        complete(built, inputs[0], inputs[1])
        stamp(built, BLANK, BLANK, args.time)
        with open(built, "rb") as file:
            digest = hashlib.sha256(file.read()).hexdigest()
        product_code = uuid.uuid5(UPGRADE_CODE, digest)
        stamp(built, product_code, uuid.uuid5(product_code, digest), args.time)
        shutil.move(built, args.output)


if __name__ == "__main__":
    main()
