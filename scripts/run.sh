#!/usr/bin/env bash
# Builds the program and opens its window. Where there is no display to open
# it on, it shows the program working on a virtual one instead and says where
# the screenshots are.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target classdemo >/dev/null

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec build/default/bin/classdemo
fi

echo "There is no display here (DISPLAY is not set), so the window cannot open." >&2
echo "Running it on a virtual display instead, pressing each button:" >&2
# The tour drives the program through the desktop driver, and reads what it shows from the
# facts the build wrote.
export PYTHONPATH=tools:build/default/tools/expected/generated/python PYTHONDONTWRITEBYTECODE=1
exec /usr/bin/python3 tools/tour/tour.py build/default/bin/classdemo build/tour
