#!/usr/bin/env bash
# The Windows download as a user meets it: zip_under_wine.sh ZIP DRIVER unpacks ZIP into a
# folder of its own, far from any build, makes a new Wine prefix as a user's first start of
# Wine would, and starts the program from there. The Win32 driver (copied beside nothing of
# the build) presses both buttons, reads both boxes and closes the window, which must end the
# program with 0. Nothing but what the zip holds may be needed, and its read-me says where the
# program is once Explorer has unpacked it.
set -euo pipefail
zip=$1 driver=$2
source "$(dirname "$0")/wine-download.sh"
start_download_test zip_under_wine

mkdir "$work/download"
unzip -q "$zip" -d "$work/download" || fail "could not unpack $zip"
folder=$(find "$work/download" -mindepth 1 -maxdepth 1 -type d)
[[ -n $folder && -f $folder/classdemo.exe ]] || fail "$zip holds no folder with classdemo.exe"
held=$(cd "$folder" && find . -type f | sort | tr '\n' ' ')
[[ $held == "./LICENSE.txt ./README.txt ./classdemo.exe " ]] ||
    fail "$zip should hold the program, its read-me and its licence, not: $held"
# Explorer's Extract All unpacks it into a folder named after the zip: the read-me says where the
# program is then, in both its languages.
top=$(basename "$folder")
landed="$(basename "$zip" .zip)\\$top\\classdemo.exe"
count=$(grep -c -F "$landed" "$folder/README.txt" || true)
((count == 2)) || fail "the read-me does not say, in both languages, that the program is $landed"

make_new_prefix
cd "$folder"
drive_program "$(windows_path "$folder/classdemo.exe")" "$driver"
