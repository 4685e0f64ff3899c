#!/usr/bin/env bash
# Measures the program beside its two floors (raw Xlib, bare Qt) on private virtual desktops
# and prints the table; any arguments go to the harness (try --help). Build it first if needed.
set -euo pipefail
cd "$(dirname "$0")/.."

# What only the bench uses, so that CI never downloads it: the desktop-scale font set (Debian's
# Noto for every script, and Noto CJK), the GTK platform theme that Qt loads under GNOME, and
# valgrind, whose callgrind counts the instructions.
scripts/setup.sh fonts-noto fonts-noto-core fonts-noto-extra fonts-noto-ui-core \
    fonts-noto-ui-extra fonts-noto-mono fonts-noto-unhinted fonts-noto-cjk \
    qt6-gtk-platformtheme valgrind
cmake --preset default -DBUILD_TESTING=ON >/dev/null
cmake --build --preset default --target xlib-floor qt-floor classdemo >/dev/null
# The Windows build goes beside them, under Wine, when it has been built (scripts/test-win64.sh).
wine=()
if [ -f build/win64/bin/classdemo.exe ]; then
    wine=(--wine build/win64/bin/classdemo.exe)
fi
# The harness drives the programs through the desktop driver (tools/) and finds what they show
# in the build's program_facts.
PYTHONPATH=tools:build/default/tools/expected/generated/python \
    exec /usr/bin/python3 bench/harness --bin build/default/bin "${wine[@]}" "$@"
