#!/usr/bin/env bash
# Measures the Windows program beside its floor, a plain Win32 program, under Wine on an X
# server of its own, and prints the table. Builds what it needs first.
#   scripts/bench-win64.sh [--program PATH.exe] [HARNESS OPTIONS...]
# PATH.exe replaces the released (stripped) build/win64/release/classdemo.exe, for instance
# with the unstripped build/win64/bin/classdemo.exe; the harness's own options (--rounds,
# --warm-ups, --quiet, --help) go to it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

program=$root/build/win64/release/classdemo.exe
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

# A prefix of the bench's own, at the fresh prefix's 96 dpi, so that no test's settings reach it.
prefix=$root/build/win64/wine/bench
cmake/wine/make-prefix.sh "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all

# Under a Korean locale, as the program's users run it; compiled here, leaving the system's alone.
locales=$root/build/win64/locales
locale=ko_KR.UTF-8
mkdir -p "$locales"
(
    flock 9
    [[ -d $locales/$locale ]] || localedef --no-archive -i ko_KR -f UTF-8 "$locales/$locale"
) 9>"$locales.lock"
export LOCPATH=$locales

work=$(mktemp -d)
source tests/win32/private-display.sh
cleanup() {
    timeout 20 wineserver -k 2>/dev/null || true
    stop_private_display
    rm -rf "$work"
}
trap cleanup EXIT
start_private_display "$work"
# No desktop of an earlier X server left in the prefix.
timeout 20 wineserver -k 2>/dev/null || true

windows() { timeout 30 winepath -w "$@" 2>/dev/null; }
mapfile -t paths < <(windows build/win64/bin/win32-floor.exe "$program")
# Every wait inside is bounded; this bounds the whole run as well.
LC_ALL=$locale LANG=$locale timeout 3600 wine build/win64/bin/classdemo-bench-win32.exe "${harness_options[@]}" \
    "win32-floor=${paths[0]}" "classdemo=${paths[1]}"
