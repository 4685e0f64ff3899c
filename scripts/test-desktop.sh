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
installed=no
cleanup() {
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

# Started on a private desktop of the desktop driver's, with the command's own search path,
# and closed from the keyboard with openbox's own key for it, once it has the focus.
PYTHONPATH=tools:$facts PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 - "$title" "${command[@]}" \
    <<'EOF' || fail "the installed program did not start and end cleanly"
import sys

from desktop_driver import Desktop, Failure, wait

title, command = sys.argv[1], sys.argv[2:]
with Desktop() as desktop:
    desktop.env["PATH"] = "/usr/bin:/bin"
    run = desktop.start_program(command[0], args=command[1:])
    try:
        desktop.wait_for_window(title, run, focused=True)
        desktop.keys("alt+F4")
        exit = run.wait(wait.EXIT)
    except Failure as failure:
        sys.exit(f"test-desktop: the installed program: {failure}")
    if not exit.ended_with(0):
        sys.exit(f"test-desktop: the installed program {exit}: {run.stderr()}")
EOF

apt-get remove -y -qq -o DPkg::Lock::Timeout=60 classdemo >"$work/apt.log" 2>&1 ||
    fail "apt could not remove the package: $(cat "$work/apt.log")"
installed=no
left=()
while read -r file; do
    [[ -f $file || -L $file ]] && left+=("$file")
done <"$work/files"
((${#left[@]} == 0)) || fail "removing the package left files behind: ${left[*]}"
echo "test-desktop: the package installed, started from its menu entry, and removed cleanly"
