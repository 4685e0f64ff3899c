#!/usr/bin/env python3
"""A distribution builds the sources as debhelper does: a plain `cmake -S . -B b` with the
flags that `dpkg-buildflags` exports, CPPFLAGS added to CXXFLAGS. The program's compile and
link lines then carry exactly those flags, unbroken, and add none that optimise or harden
beside them.
    packager_flags.py SOURCE_DIR
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None
# Whatever decides the optimisation, the debug information or the hardening of the code.
DECIDES = re.compile(r"^(-O|-g|-f(no-)?(stack-protector|stack-clash-protection|cf-protection|"
                     r"pie|PIE)|-[DU]_FORTIFY_SOURCE|-Wl,-z,|-(no-)?pie$)")


def dpkg_buildflags(kind):
    environment = dict(os.environ, DEB_BUILD_MAINT_OPTIONS="hardening=+all")
    return subprocess.run(["dpkg-buildflags", "--get", kind], cwd=SOURCE, env=environment,
                          check=True, capture_output=True, text=True).stdout.split()


def runs_within(needle, haystack):
    """Where `needle` stands unbroken in `haystack`, or None."""
    for start in range(len(haystack) - len(needle) + 1):
        if haystack[start:start + len(needle)] == needle:
            return start
    return None


class PackagerFlags(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.compile_flags = dpkg_buildflags("CXXFLAGS") + dpkg_buildflags("CPPFLAGS")
        cls.link_flags = dpkg_buildflags("LDFLAGS")
        cls.work = tempfile.TemporaryDirectory(prefix="classdemo-packager-")
        build = os.path.join(cls.work.name, "b")
        environment = dict(os.environ, CXXFLAGS=" ".join(cls.compile_flags),
                           LDFLAGS=" ".join(cls.link_flags))
        for name in ("CFLAGS", "CPPFLAGS", "CMAKE_BUILD_TYPE"):
            environment.pop(name, None)
        subprocess.run(["cmake", "-S", SOURCE, "-B", build, "-G", "Ninja"], env=environment,
                       check=True, capture_output=True, text=True)
        listed = subprocess.run(["ninja", "-C", build, "-t", "commands", "bin/classdemo"],
                                check=True, capture_output=True, text=True).stdout
        commands = [shlex.split(line) for line in listed.splitlines()]
        cls.compiles = [c for c in commands if "-c" in c and c[-1].endswith(".cpp")]
        cls.links = [c for c in commands if "bin/classdemo" in c and "-c" not in c]

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def assert_carries_exactly(self, command, *runs):
        rest = command
        for flags in runs:
            start = runs_within(flags, rest)
            self.assertIsNotNone(start, f"{flags} not unbroken in {command}")
            rest = rest[:start] + rest[start + len(flags):]
        added = [flag for flag in rest if DECIDES.match(flag)]
        self.assertEqual(added, [], f"the build adds {added} to the packager's flags")

    def test_every_compile_line_carries_the_packagers_flags_alone(self):
        self.assertTrue(self.compiles)
        for command in self.compiles:
            with self.subTest(source=command[-1]):
                self.assert_carries_exactly(command, self.compile_flags)

    def test_the_link_line_carries_the_packagers_flags_alone(self):
        self.assertEqual(len(self.links), 1, self.links)
        # The compiler drives the link, and is handed the compile flags there too.
        self.assert_carries_exactly(self.links[0], self.compile_flags, self.link_flags)


if __name__ == "__main__":
    unittest.main()
