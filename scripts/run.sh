#!/usr/bin/env bash
# Builds the program and opens its window. Where there is no display to open
# it on, it shows the program working on a virtual one instead and says where
# the screenshots are.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# Quiet while it goes well; a failing build shows what it said, which ninja writes to stdout.
cmake --preset default >/dev/null
log=build/default/run-build.log
if ! cmake --build --preset default --target classdemo >"$log" 2>&1; then
    cat "$log" >&2
    echo "The program could not be built; what the build said is above and in $log." >&2
    exit 1
fi

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec build/default/bin/classdemo
fi

echo "There is no display here (DISPLAY is not set), so the window cannot open." >&2
echo "Running it on a virtual display instead, pressing each button:" >&2
# The tour drives the program through the desktop driver, and reads what it shows from the
# facts the build wrote.
export PYTHONPATH=tools:build/default/tools/expected/generated/python PYTHONDONTWRITEBYTECODE=1
exec /usr/bin/python3 tools/tour/tour.py build/default/bin/classdemo build/tour
