#!/usr/bin/env bash
# Measures the program beside its two floors (raw Xlib, bare Qt) on private virtual desktops
# and prints the table; any arguments go to the harness (try --help). Build it first if needed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# What only the bench uses, so that CI never downloads it: the desktop-scale font set (Debian's
# Noto for every script, and Noto CJK), the window managers measured beside openbox, and the
# GTK platform theme that Qt loads under GNOME.
bench_packages=(
    fonts-noto fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-ui-extra
    fonts-noto-mono fonts-noto-unhinted fonts-noto-cjk
    kwin-x11 fluxbox
    qt6-gtk-platformtheme
)
missing=()
for package in "${bench_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} > 0)); then
    if ((EUID != 0)); then
        echo "The bench needs these packages: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..." >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
cmake --preset default >/dev/null
cmake --build --preset default --target classdemo-bench >/dev/null
# The Windows build goes beside them, under Wine, when it has been built (scripts/test-win64.sh).
wine=()
if [ -f build/win64/bin/classdemo.exe ]; then
    wine=(--wine build/win64/bin/classdemo.exe)
fi
exec build/default/bin/classdemo-bench "${wine[@]}" "$@"
