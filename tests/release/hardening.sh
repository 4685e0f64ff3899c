#!/usr/bin/env bash
# The Linux program as a distribution's reviewer checks it: hardening-check on the program, or on
# the one a Debian package installs, and for a package lintian at its pedantic level too, with no
# hardening tag and no section that a stripped program should not have.
#   hardening.sh PROGRAM|PACKAGE.deb COMPILER
set -euo pipefail
file=$1 compiler=$2

work=$(mktemp -d /tmp/classdemo-hardening-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "hardening: $*" >&2
    exit 1
}

program=$file
if [[ $file == *.deb ]]; then
    dpkg-deb -x "$file" "$work/root"
    program=$work/root/usr/bin/classdemo
    [[ -f $program ]] || fail "the package installs no /usr/bin/classdemo"
fi

# A program is marked for control-flow protection only when every object it is linked from
# is, and the C library's start files are among them. Where they carry no mark (Debian 12's do
# not), no program linked here can be marked, however it was compiled.
start_files=$("$compiler" -print-file-name=Scrt1.o)
skip=()
if ! readelf -n "$start_files" | grep -q 'x86 feature: IBT, SHSTK'; then
    skip=(--nocfprotection)
    echo "hardening: $start_files has no control-flow protection mark, so the check passes over it"
fi
# Branch protection (BTI and pointer authentication) is AArch64's; newer hardening-checks ask for
# it of a program for any machine, which only an AArch64 program can meet.
if ! grep -q 'Machine:.*AArch64' < <(readelf -h "$program") &&
    grep -q -e --nobranchprotection < <(hardening-check --help 2>&1); then
    skip+=(--nobranchprotection)
fi
hardening-check "${skip[@]}" "$program" || fail "hardening-check finds the program unprotected"

[[ $file == *.deb ]] || exit 0
lintian --fail-on none --display-level '>=pedantic' "$file" >"$work/lintian.log" 2>&1 ||
    fail "lintian could not read the package: $(cat "$work/lintian.log")"
if grep -E '^[A-Z]: classdemo[^:]*: (hardening-|binary-has-unneeded-section)' "$work/lintian.log"; then
    fail "lintian finds the program not hardened or not stripped as it should be"
fi
