#!/usr/bin/env bash
# The Debian package as a reviewer and a user meet it: built with CPack, checked by lintian,
# installed with apt, started from its desktop entry's command on a virtual X desktop, where
# it must show its window, then removed, leaving none of its files behind. Installing touches
# the machine, so this runs only as root (as CI does); anyone else is told and it passes over.
set -euo pipefail
cd "$(dirname "$0")/.."

# Nothing here may hang: the whole step has its bound, and each wait in it its own.
if [[ -z ${CLASSDEMO_DESKTOP_BOUND:-} ]]; then
    CLASSDEMO_DESKTOP_BOUND=1 exec timeout --kill-after=10 120 "$0" "$@"
fi

build=build/default

if ((EUID != 0)); then
    echo "test-desktop: not root, so the Debian package is not installed and tried" >&2
    exit 0
fi

# The program's name on the desktop and its window's title, as the build wrote them from
# tools/expected/ProgramFacts.cmake.
facts=$build/tools/expected/generated/python
if ! { read -r app_id title < <(PYTHONPATH=$facts PYTHONDONTWRITEBYTECODE=1 python3 -c \
    'import program_facts as f; print(f.APP_ID, f.MAIN_TITLE)'); }; then
    echo "test-desktop: no program_facts.py in $facts; build the default preset first" >&2
    exit 1
fi

# One run at a time on a machine: another checkout's run would install and remove the same
# package under this one's feet.
exec 9>/tmp/classdemo-package-test.lock
flock -w 100 9 || {
    echo "test-desktop: another run kept the package to itself for 100 s" >&2
    exit 1
}

work=$(mktemp -d /tmp/classdemo-package-XXXXXX)
pids=()
installed=no
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [[ $installed == yes ]]; then
        apt-get remove -y -qq -o DPkg::Lock::Timeout=60 classdemo >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "test-desktop: stopped after 120 s" >&2; exit 1' TERM INT
fail() {
    echo "test-desktop: $*" >&2
    exit 1
}

echo "=== Debian package ==="
cpack --config "$build/CPackConfig.cmake" -B "$work" -G DEB >"$work/cpack.log" 2>&1 ||
    fail "CPack could not build the package: $(cat "$work/cpack.log")"
deb=$(ls "$work"/classdemo_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 "fonts-baekmuk | fonts-nanum"; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done

# As a distribution's reviewer sees it: no error and no warning. Run as root, lintian says
# so on every run; that line is left out of the message.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian finds fault with the package: $(grep -v 'root privileges' "$work/lintian.log")"

export DEBIAN_FRONTEND=noninteractive
installed=yes
apt-get install -y -qq -o DPkg::Lock::Timeout=60 "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt could not install the package: $(cat "$work/apt.log")"
dpkg-query -L classdemo >"$work/files"
entry=/usr/share/applications/$app_id.desktop
[[ -f $entry ]] || fail "apt installed no desktop entry at $entry"

# The command the desktop's menu runs: the entry's Exec line without its field codes.
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
read -r -a command <<<"${exec_line//%[fFuUdDnNickvm]/}"

# Xvfb picks a free display itself and writes its number: other servers may run here.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
timeout 15 sh -c 'until [ -s "$0" ]; do sleep 0.05; done' "$work/display" ||
    fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=$(cat "$work/display")
export DISPLAY=:$display HOME=$work XDG_RUNTIME_DIR=$work
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Polled rather than waited for with --sync: xdotool gives up on the first window that goes
# away while it looks, as windows do while a desktop starts.
poll() { # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
poll 15 wm_ready ||
    fail "openbox did not start: $(cat "$work/openbox.log")"

(cd "$work" && PATH=/usr/bin:/bin exec "${command[@]}") >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")
pattern="^$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
find_window() { window=$(xdotool search --onlyvisible --name "$pattern" | head -n 1) && [[ -n $window ]]; }
poll 15 find_window ||
    fail "the installed program showed no window: $(cat "$work/program.log")"
# Closed from the keyboard, with openbox's own key for it. A key sent in the moment
# before the window manager gives the window its focus goes nowhere, so it is pressed
# again until the program ends. An ended child stays a zombie until it is waited for,
# and tail --pid would wait on one forever, so its state is read instead.
ended() { [[ ! -e /proc/$program ]] || [[ $(cut -d ' ' -f 3 "/proc/$program/stat") == Z ]]; }
close_from_keyboard() {
    ended && return 0
    xdotool windowactivate --sync "$window" && xdotool key --clearmodifiers alt+F4 &&
        poll 1 ended
}
poll 10 close_from_keyboard || fail "the program did not end when closed: $(cat "$work/program.log")"
status=0
wait "$program" || status=$?
((status == 0)) || fail "the installed program exited with $status: $(cat "$work/program.log")"

apt-get remove -y -qq -o DPkg::Lock::Timeout=60 classdemo >"$work/apt.log" 2>&1 ||
    fail "apt could not remove the package: $(cat "$work/apt.log")"
installed=no
left=()
while read -r file; do
    [[ -f $file || -L $file ]] && left+=("$file")
done <"$work/files"
((${#left[@]} == 0)) || fail "removing the package left files behind: ${left[*]}"
echo "test-desktop: the package installed, started from its menu entry, and removed cleanly"
