#!/usr/bin/env bash
# The Windows download as a user meets it: zip_under_wine.sh ZIP DRIVER unpacks ZIP into a
# folder of its own, far from any build, makes a new Wine prefix as a user's first start of
# Wine would, and starts the program from there. The Win32 driver (copied beside nothing of
# the build) presses both buttons, reads both boxes and closes the window, which must end the
# program with 0. Nothing but what the zip holds may be needed.
set -euo pipefail
zip=$1 driver=$2

work=$(mktemp -d /tmp/classdemo-download-XXXXXX)
source "$(dirname "$0")/../win32/private-display.sh"
cleanup() {
    WINEPREFIX=$work/prefix timeout 20 wineserver -k 2>/dev/null || true
    stop_private_display
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "zip_under_wine: $*" >&2
    exit 1
}

mkdir "$work/download" "$work/driver"
unzip -q "$zip" -d "$work/download" || fail "could not unpack $zip"
folder=$(find "$work/download" -mindepth 1 -maxdepth 1 -type d)
[[ -n $folder && -f $folder/classdemo.exe ]] || fail "$zip holds no folder with classdemo.exe"
held=$(cd "$folder" && find . -type f | sort | tr '\n' ' ')
[[ $held == "./LICENSE.txt ./README.txt ./classdemo.exe " ]] ||
    fail "$zip should hold the program, its read-me and its licence, not: $held"
cp "$driver" "$work/driver/driver.exe"

export WINEPREFIX=$work/prefix WINEDEBUG=-all
(
    # Made without a display, so that no window opens anywhere; and without Wine's offer to
    # install Mono and Gecko, which nobody here would answer.
    unset DISPLAY WAYLAND_DISPLAY
    WINEDLLOVERRIDES="mscoree,mshtml=" timeout 120 wine wineboot --init >/dev/null 2>&1
    timeout 60 wineserver -w
) || fail "Wine could not make a new prefix"

start_private_display "$work" || fail "no X server for Wine's desktop"

CLASSDEMO_PROGRAM=$(timeout 30 winepath -w "$folder/classdemo.exe" 2>/dev/null)
export CLASSDEMO_PROGRAM
cd "$folder"
tests=MessageBoxes.EachButtonShowsItsReportInAnOwnerlessBoxEveryTime
tests+=:MainWindow.ClosingItEndsTheProgramWithExitCodeZero
status=0
timeout 120 wine "$work/driver/driver.exe" --gtest_filter="$tests" | tee "$work/driver.log" ||
    status=$?
((status == 0)) || fail "the program from the zip failed the driver's tests (status $status)"
# A filter that no longer matches would pass with nothing run.
grep -q 'PASSED.*2 tests' "$work/driver.log" || fail "the driver did not run both tests"
