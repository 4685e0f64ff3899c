#!/usr/bin/env bash
# The Debian package as a distribution and a user meet it: built as Debian's builders build it
# (scripts/build-deb.sh, into build/debian), checked by lintian on its .changes at lintian's
# pedantic level, its program by hardening-check and its files for the project's version; then
# installed in this system by autopkgtest, which runs debian/tests on it as a user, and purged,
# leaving none of its files behind. Building and installing touch the machine, so this runs
# only as root (as CI does); anyone else is told and it passes over.
set -euo pipefail
cd "$(dirname "$0")/.."

# Nothing here may hang: the whole step has its bound, and each wait in it its own.
if [[ -z ${CLASSDEMO_DESKTOP_BOUND:-} ]]; then
    CLASSDEMO_DESKTOP_BOUND=1 exec timeout --kill-after=10 600 "$0" "$@"
fi

build=build/default
packages=build/debian

if ((EUID != 0)); then
    echo "test-desktop: not root, so the Debian package is not built, installed and tried" >&2
    exit 0
fi

# The program's name on the desktop, as the build wrote it from tools/expected/ProgramFacts.cmake.
facts=$build/tools/expected/generated/python
if [[ ! -f $facts/program_facts.py ]]; then
    echo "test-desktop: no program_facts.py in $facts; build the default preset first" >&2
    exit 1
fi

# One run at a time on a machine: another checkout's run would install and remove the same
# package under this one's feet.
exec 9>/tmp/classdemo-package-test.lock
flock -w 300 9 || {
    echo "test-desktop: another run kept the package to itself for 300 s" >&2
    exit 1
}

work=$(mktemp -d /tmp/classdemo-package-XXXXXX)
installed=no
cleanup() {
    if [[ $installed == yes ]]; then
        apt-get purge -y -qq -o DPkg::Lock::Timeout=60 classdemo >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "test-desktop: stopped after 600 s" >&2; exit 1' TERM INT
fail() {
    echo "test-desktop: $*" >&2
    exit 1
}

echo "=== Debian package ==="
started=$SECONDS
scripts/build-deb.sh "$packages"
version=$(dpkg-parsechangelog -S Version)
changes=$packages/classdemo_${version}_amd64.changes
deb=$packages/classdemo_${version}_amd64.deb
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 "fonts-baekmuk | fonts-nanum"; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done

# As a distribution's reviewer sees the source and binary packages: no error, no warning and no
# pedantic tag (info tags are shown). Run as root, lintian says so on every run; that line is
# left out.
status=0
lintian --display-level '>=pedantic' --fail-on error,warning,pedantic "$changes" \
    >"$work/lintian.log" 2>&1 || status=$?
grep -v 'root privileges' "$work/lintian.log" || true
((status == 0)) || fail "lintian finds fault with the packages"

tests/release/hardening.sh "$deb" c++
PYTHONPATH=$facts PYTHONDONTWRITEBYTECODE=1 python3 tests/release/versions.py "$version" "$deb" \
    >"$work/versions.log" 2>&1 ||
    fail "the package does not say the project's version: $(cat "$work/versions.log")"

# Installed with its test's dependencies, and its program used as a person uses it.
export DEBIAN_FRONTEND=noninteractive
installed=yes
autopkgtest --user=nobody --output-dir "$work/autopkgtest" "$changes" -- null \
    >"$work/autopkgtest.log" 2>&1 ||
    fail "autopkgtest failed: $(grep -v 'Reading database' "$work/autopkgtest.log" | tail -n 40)"
cat "$work/autopkgtest/summary"
dpkg-query -L classdemo >"$work/files"

apt-get purge -y -qq -o DPkg::Lock::Timeout=60 classdemo >"$work/apt.log" 2>&1 ||
    fail "apt could not purge the package: $(cat "$work/apt.log")"
installed=no
left=()
while read -r file; do
    [[ -f $file || -L $file ]] && left+=("$file")
done <"$work/files"
((${#left[@]} == 0)) || fail "purging the package left files behind: ${left[*]}"
[[ ! -e /usr/share/doc/classdemo ]] || fail "purging the package left /usr/share/doc/classdemo"
state=$(dpkg-query -W -f='${db:Status-Status}' classdemo 2>/dev/null || true)
[[ -z $state || $state == not-installed ]] || fail "after the purge, dpkg has classdemo $state"
echo "test-desktop: the package built, passed lintian, installed, worked from its menu entry," \
    "and purged cleanly in $((SECONDS - started)) s"
