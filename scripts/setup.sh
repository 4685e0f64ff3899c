#!/usr/bin/env bash
# Makes sure that every Debian package the build, the program and its tests
# need is installed. As root it installs what is missing; otherwise it prints
# the exact command to run and stops.
set -euo pipefail

packages=(
    # build and unit tests
    cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev
    # the window layer on Qt 6 Widgets and X11, fontconfig to choose the Korean face, and
    # Baekmuk Gulim: the layout asks for 굴림 (Gulim), and this is the face of that name, with
    # Hangul, that Debian has
    qt6-base-dev libxcb1-dev libfontconfig-dev fonts-baekmuk
    # the face the program draws its Hangul in with each set of Korean fonts alone
    fonts-unfonts-core fonts-noto-cjk
    # desktop tests and the tour: a virtual X server, a window manager, and what
    # drives the program through them: the desktop driver is Python on python-xlib, its tests
    # run with pytest, and its clicks and keys go through xdotool
    xvfb openbox libx11-dev libxtst-dev python3-xlib python3-pytest
    # the window managers that the tests of the window manager's own work run under, and
    # kwin's own frame, without which it draws none
    xfwm4 metacity kwin-x11 kwin-style-breeze fluxbox
    # the style check that scripts/test.sh ends with: layout and names, by the clang tools'
    # unversioned names, which each release points at its own version
    clang-format clang-tidy
    # the check that our headers still compile after <windows.h>
    g++-mingw-w64-x86-64
    # the Linux desktop: validators for the installed files, dpkg-buildflags for a packager's
    # flags and dpkg-parsechangelog for the Debian package's version, a screen reader's view
    # (AT-SPI on a private D-Bus session), keys, windows and the clipboard from outside,
    # screenshots, languages, and a Wayland desktop
    desktop-file-utils appstream dpkg-dev python3 python3-pyatspi at-spi2-core dbus-daemon
    dbus-x11 xdotool xclip x11-utils imagemagick locales qt6-translations-l10n weston
    qt6-wayland
    # the desktop's own settings from outside: a second monitor with xrandr, another keyboard
    # layout with setxkbmap
    x11-xserver-utils x11-xkb-utils
    # the Windows program: the cross compiler and its binutils (the resource compiler),
    # GoogleTest's sources to build for it, Wine to run it, fonts for the Wine prefix
    # (Korean, and Wine's own), and the locale sources for a private Korean locale
    g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64 googletest wine wine64 fonts-nanum
    fonts-wine locales
    # a face for the Wine prefix renamed 굴림 that has no Hangul: DejaVu Sans, renamed
    # with fontTools
    fonts-dejavu-core python3-fonttools
    # fuzzing the readers of outside input: clang with libFuzzer and the sanitizers
    clang libclang-rt-dev
    # the tests that give the program a session bus of their own, and the stand-in
    # notification service (dbus-python on GLib's main loop)
    dbus python3-dbus python3-gi
    # benchmarks: the raw floor draws its text with Xft (the harness watches the screen through
    # python-xlib's DAMAGE, above)
    libxft-dev
    # releases: the Debian package checked as a distribution checks it (hardening-check is
    # devscripts'), the Windows zip unpacked, and what differs between two builds shown when
    # they should be the same
    lintian devscripts unzip zip diffoscope
    # the desktop icons' pixels read back by their test
    python3-pil
    # the Windows installer: wixl makes it, libmsi (through Python's GObject bindings) writes its
    # summary information, and msitools' msiinfo reads it back
    wixl msitools gir1.2-libmsi-1.0 python3-gi
    # the Debian package built as Debian's builders build it, in a minimal system of its own that
    # mmdebstrap makes and mounts into (with mount, which it only recommends), and its test run
    # on the installed package by autopkgtest
    mmdebstrap mount autopkgtest
    # the program's own messages in Korean: gettext compiles the catalogs and checks them against
    # the sources, and man shows the Korean manual page to its test
    gettext man-db
)
# kwin 6, from Debian 13 on, has no keys (Alt+F4 among them) without kglobalacceld, which a
# Plasma session starts beside it; Debian 12's kwin 5 has the session bus start its own, and
# Debian 12 has no kglobalacceld. Testing names no VERSION_ID.
if [[ $(. /etc/os-release && echo "${VERSION_ID:-testing}") != 12 ]]; then
    packages+=(kglobalacceld)
fi
# A script that needs more than the build and the tests passes its own packages here.
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

if ((EUID != 0)); then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "Installing ${missing[*]} ..." >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
