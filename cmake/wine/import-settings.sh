#!/bin/sh
# Imports .reg files, kept in UTF-8, into the Wine prefix WINEPREFIX, in one
# run of regedit: import-settings.sh SETTINGS.reg...
# regedit reads a file headed "Version 5.00" only as UTF-16 with a BOM; the
# files after the first are joined to it without their own heading.
set -eu
settings=$(mktemp --suffix=.reg)
trap 'rm -f "$settings"' EXIT
{
    printf '\377\376'
    first=true
    for file in "$@"; do
        if $first; then
            iconv -f UTF-8 -t UTF-16LE "$file"
            first=false
        else
            printf '\n' | iconv -f UTF-8 -t UTF-16LE
            tail -n +2 "$file" | iconv -f UTF-8 -t UTF-16LE
        fi
    done
} >"$settings"
timeout 60 wine regedit /S "$settings" >/dev/null 2>&1
