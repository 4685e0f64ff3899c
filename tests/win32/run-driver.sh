#!/usr/bin/env bash
# Runs the Win32 driver under Wine on an X server of its own:
#   run-driver.sh LOCALE CODEPAGE DPI PREFIX LOCALES SCREENSHOTS DRIVER PROGRAM BROKEN FAILING LAYOUT
# LOCALE is the locale Wine runs under, CODEPAGE the ANSI code page that must
# give, DPI the screen's pixels per inch. LOCALES is where a Korean locale is
# compiled for it, leaving the system's alone. The screenshots are saved in
# SCREENSHOTS as PNG files.
set -euo pipefail
locale=$1 codepage=$2 dpi=$3 prefix=$4 locales=$5 screenshots=$6
driver=$7 program=$8 broken=$9 failing=${10} layout=${11}
here=$(cd "$(dirname "$0")" && pwd)

"$here/../../cmake/wine/make-prefix.sh" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all
if [[ $locale == ko_KR.* ]]; then
    mkdir -p "$locales"
    (
        flock 9
        if [[ ! -d $locales/$locale ]]; then
            localedef --no-archive -i ko_KR -f UTF-8 "$locales/$locale"
        fi
    ) 9>"$locales.lock"
    export LOCPATH=$locales
fi

work=$(mktemp -d)
xvfb=
cleanup() {
    # Everything in the prefix is this test's own: RUN_SERIAL keeps others out.
    timeout 20 wineserver -k 2>/dev/null || true
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
if [[ ! -s $work/display ]]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$(head -n1 "$work/display")

# A clean start: no desktop of an earlier run's X server left in the prefix.
timeout 20 wineserver -k 2>/dev/null || true

# Each run sets the density itself, so none inherits another's.
timeout 30 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1

mkdir -p "$screenshots"
windows() { timeout 30 winepath -w "$@" 2>/dev/null; }
mapfile -t paths < <(windows "$program" "$broken" "$failing" "$layout" "$screenshots")
export CLASSDEMO_PROGRAM=${paths[0]} CLASSDEMO_BROKEN_PROGRAM=${paths[1]}
export CLASSDEMO_FAILING_PROGRAM=${paths[2]} CLASSDEMO_LAYOUT=${paths[3]}
export CLASSDEMO_SCREENSHOTS=${paths[4]}
export CLASSDEMO_ANSI_CODE_PAGE=$codepage CLASSDEMO_PIXELS_PER_INCH=$dpi

status=0
LC_ALL=$locale LANG=$locale timeout 200 wine "$driver" || status=$?

for picture in "$screenshots"/*.bmp; do
    [[ -e $picture ]] || continue
    convert "$picture" "${picture%.bmp}.png" && rm "$picture"
done
exit "$status"
