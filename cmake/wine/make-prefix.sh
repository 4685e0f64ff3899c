#!/bin/sh
# Makes the Wine prefix PREFIX once: Wine's own fonts copied in (Debian's Wine
# does not load them from where the package puts them) and the settings of
# prefix.reg. Safe to call from several processes at once.
set -eu
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)

[ -f "$prefix/.made" ] && exit 0
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.made" ] && exit 0

rm -rf "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Without a display, so that making the prefix never opens a window anywhere.
unset DISPLAY WAYLAND_DISPLAY
timeout 120 wine wineboot --init >/dev/null 2>&1
cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
{
    printf '\377\376'
    iconv -f UTF-8 -t UTF-16LE "$here/prefix.reg"
} >"$prefix/settings.reg"
timeout 60 wine regedit /S "$prefix/settings.reg" >/dev/null 2>&1
timeout 60 wineserver -w
touch "$prefix/.made"
