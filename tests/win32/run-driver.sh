#!/usr/bin/env bash
# Runs the Win32 driver, then the tests of the window made in-process, under
# Wine on an X server of its own:
#   run-driver.sh LOCALE CODEPAGE DPI GULIM PREFIX LOCALES SCREENSHOTS DRIVER WINDOW_TESTS
#                 PROGRAM BROKEN FAILING LAYOUT
# LOCALE is the locale Wine runs under, CODEPAGE the ANSI code page that must
# give, DPI the screen's pixels per inch. GULIM is "installed" when PREFIX has a
# face called 굴림, "missing" when it has none, "without-hangul" when the face of
# that name has no Hangul. LOCALES is where a Korean locale is compiled for it,
# leaving the system's alone. The screenshots are saved in SCREENSHOTS as PNG
# files.
set -euo pipefail
locale=$1 codepage=$2 dpi=$3 gulim=$4 prefix=$5 locales=$6 screenshots=$7
driver=$8 window_tests=$9 program=${10} broken=${11} failing=${12} layout=${13}
here=$(cd "$(dirname "$0")" && pwd)

wine_settings=$here/../../cmake/wine
# The build makes each prefix with the fonts and settings of its kind.
if [[ ! -f $prefix/.made ]]; then
    echo "The Wine prefix $prefix has not been made: build first." >&2
    exit 1
fi
export WINEPREFIX=$prefix WINEDEBUG=-all
source "$here/built-locale.sh"
if [[ $locale == ko_KR.* ]]; then
    use_built_locale "$locales" "$locale"
fi
# Every Wine process of the run, winepath too: one that starts under another
# code page than the last makes Wine write its own font links over those of
# font-links.reg.
export LC_ALL=$locale LANG=$locale

# The prefix's lock keeps every other run out of it.
source "$here/private-display.sh"
start_wine_run

# Each run sets the density itself, so none inherits another's, and links the
# fonts again under its own locale (see font-links.reg).
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n' \
    "$dpi" >"$work/density.reg"
"$wine_settings/import-settings.sh" "$wine_settings/font-links.reg" "$work/density.reg"

mkdir -p "$screenshots"
windows() { timeout 30 winepath -w "$@" 2>/dev/null; }
mapfile -t paths < <(windows "$program" "$broken" "$failing" "$layout" "$screenshots")
export CLASSDEMO_PROGRAM=${paths[0]} CLASSDEMO_BROKEN_PROGRAM=${paths[1]}
export CLASSDEMO_FAILING_PROGRAM=${paths[2]} CLASSDEMO_LAYOUT=${paths[3]}
export CLASSDEMO_SCREENSHOTS=${paths[4]}
export CLASSDEMO_ANSI_CODE_PAGE=$codepage CLASSDEMO_PIXELS_PER_INCH=$dpi
# The language the program's own messages are to speak: the locale's, which Wine makes the
# user's interface language.
export CLASSDEMO_LANGUAGE=${locale%%_*}

export CLASSDEMO_GULIM=$gulim
status=0
timeout 200 wine "$driver" || status=$?
timeout 60 wine "$window_tests" || status=$?

for picture in "$screenshots"/*.bmp; do
    [[ -e $picture ]] || continue
    convert "$picture" "${picture%.bmp}.png" && rm "$picture"
done
exit "$status"
