#!/bin/sh
# Makes the Wine prefix PREFIX once: Wine's own fonts copied in (Debian's Wine
# does not load them from where the package puts them) with each further font
# named, the settings of prefix.reg, then those of each .reg file named, in order:
#   make-prefix.sh PREFIX [SETTINGS.reg | FONT.ttf]...
# Safe to call from several processes at once.
set -eu
prefix=$1
shift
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
fonts=$prefix/drive_c/windows/Fonts
cp /usr/share/wine/fonts/* "$fonts/"
# The fonts go in as they come; what is left are the settings, in their order.
for file in "$@"; do
    shift
    case $file in
    *.ttf) cp "$file" "$fonts/" ;;
    *) set -- "$@" "$file" ;;
    esac
done
"$here/import-settings.sh" "$here/prefix.reg" "$@"
timeout 60 wineserver -w
touch "$prefix/.made"
