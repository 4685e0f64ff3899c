"""Makes the Windows installer, as classdemo.wxs beside this script describes it, with wixl:

    make_installer.py [--wixl WIXL] --version VERSION --time SOURCE_DATE_EPOCH --files FOLDER
                      --output OUTPUT

FOLDER holds the files to install (classdemo.exe and LICENSE.txt); the program's icon, for
"Apps and features", is the one in the sources' resources.

Two runs on the same inputs give the same bytes. wixl would stamp each package with a random
package code and with the clock in its summary information, and its cabinet with the files'
times. Here the files carry SOURCE_DATE_EPOCH, and the summary information carries it too; both
codes are derived: the product code from the version alone, as each version needs one of its own
and keeps it, and the package code from everything the package is made of, as two packages that
differ must never share one."""

import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import uuid

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402  (only once the version is chosen)

# The same for every version: what a newer version looks for, to replace it.
UPGRADE_CODE = uuid.UUID("E246AFA2-A746-4333-8461-D290B6AA7778")
FILES = ("classdemo.exe", "LICENSE.txt")
HERE = os.path.dirname(os.path.abspath(__file__))
WXS = os.path.join(HERE, "classdemo.wxs")
ICON = os.path.join(HERE, "..", "..", "resources", "MAINICON.ico")
# Windows counts file times in steps of 100 ns from 1601.
FILETIME_AT_UNIX_EPOCH = 116444736000000000


def braced(code):
    return "{" + str(code).upper() + "}"


def package_code(product_code, paths):
    digest = hashlib.sha256()
    for path in paths:
        with open(path, "rb") as file:
            digest.update(file.read())
    return uuid.uuid5(product_code, digest.hexdigest())


def stamp_summary(msi, code, time):
    database = Libmsi.Database.new(msi, Libmsi.DbFlags.TRANSACT, None)
    summary = Libmsi.SummaryInfo.new(database, 3)
    summary.set_string(Libmsi.Property.UUID, braced(code))
    filetime = FILETIME_AT_UNIX_EPOCH + time * 10_000_000
    summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
    summary.persist()
    database.commit()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wixl", default="wixl")
    parser.add_argument("--version", required=True)
    parser.add_argument("--time", type=int, required=True, help="SOURCE_DATE_EPOCH")
    parser.add_argument("--files", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    product_code = uuid.uuid5(UPGRADE_CODE, args.version)
    with tempfile.TemporaryDirectory() as work:
        # wixl finds what it packs in the folder it runs in.
        inputs = [shutil.copyfile(os.path.join(args.files, name), os.path.join(work, name))
                  for name in FILES]
        inputs.append(shutil.copyfile(ICON, os.path.join(work, "classdemo.ico")))
        for path in inputs:
            os.utime(path, (args.time, args.time))
        built = os.path.join(work, "classdemo.msi")
        run = subprocess.run(
            [args.wixl, "--arch", "x64", "--define", f"Version={args.version}",
             "--define", f"ProductCode={braced(product_code)}", "--output", built,
             WXS],
            cwd=work, capture_output=True, text=True)
        # wixl says "unimplemented" of a shortcut that is not advertised, and makes it all the
        # same: only its failures are worth showing.
        if run.returncode != 0:
            sys.exit(f"make_installer: wixl failed on {WXS}:\n{run.stdout}{run.stderr}")
        code = package_code(product_code, [WXS] + inputs)
        stamp_summary(built, code, args.time)
        shutil.move(built, args.output)


if __name__ == "__main__":
    main()
