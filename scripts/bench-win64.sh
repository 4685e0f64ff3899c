#!/usr/bin/env bash
# Measures the Windows program beside its floor, a plain Win32 program, under Wine, and prints
# the table. Builds what it needs first.
#   scripts/bench-win64.sh [--program PATH.exe] [HARNESS OPTIONS...]
# PATH.exe replaces the released (stripped) build/win64/release/classdemo.exe, for instance
# with the unstripped build/win64/bin/classdemo.exe; the harness's own options (--rounds,
# --warm-ups, --quiet, --help) go to it.
set -euo pipefail
cd "$(dirname "$0")/.."

program=$PWD/build/win64/release/classdemo.exe
harness_options=()
while (($#)); do
    if [[ $1 == --program ]]; then
        (($# >= 2)) || { echo "--program needs a value" >&2; exit 2; }
        program=$(realpath "$2")
        shift 2
    else
        harness_options+=("$1")
        shift
    fi
done

scripts/setup.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j 4 --target classdemo-release win32-floor classdemo-bench-win32 \
    >/dev/null
[[ -f $program ]] || { echo "no program at $program" >&2; exit 2; }

exec bench/win32/run-harness.sh build/win64/wine/bench build/win64/locales \
    build/win64/bin/classdemo-bench-win32.exe build/win64/bin/win32-floor.exe "$program" \
    "${harness_options[@]}"
