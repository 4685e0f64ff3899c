#!/usr/bin/env bash
# Runs the Windows harness under Wine on an X server of its own, in a prefix of the bench's own
# (at the fresh prefix's 96 dpi, so that no test's settings reach it) and under a Korean locale,
# as the program's users run it:
#   run-harness.sh PREFIX LOCALES HARNESS FLOOR PROGRAM [HARNESS OPTIONS...]
# LOCALES is where the Korean locale is compiled.
set -euo pipefail
prefix=$(realpath -m "$1") locales=$(realpath -m "$2") harness=$3 floor=$4 program=$5
shift 5
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..

"$root/cmake/wine/make-prefix.sh" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all

locale=ko_KR.UTF-8
source "$root/tests/win32/built-locale.sh"
use_built_locale "$locales" "$locale"

source "$root/tests/win32/private-display.sh"
start_wine_run

mapfile -t paths < <(timeout 30 winepath -w "$floor" "$program")
if ((${#paths[@]} != 2)); then
    echo "run-harness.sh: Wine gave no Windows paths for $floor and $program" >&2
    exit 1
fi
# Every wait inside is bounded; this bounds the whole run as well.
LC_ALL=$locale LANG=$locale timeout 3600 wine "$harness" "$@" \
    "win32-floor=${paths[0]}" "classdemo=${paths[1]}"
