#!/usr/bin/env bash
# Holds the README to its promise that on a fresh Debian its two commands do all the set-up.
# Makes a minimal Debian (mmdebstrap's minbase, plus git and ca-certificates) of the release
# that CLASSDEMO_FRESH_RELEASE names (trixie, Debian 13, by default; bookworm is Debian 12) from
# this machine's own Debian sources with that release's name, clones the commit being tested
# into it, and runs there as root, with no display: scripts/run.sh, which must save the tour's
# screenshots, then scripts/test.sh with this script's arguments. So nothing this machine
# happens to have installed can stand in for a missing install step. The system and its log
# are under build/fresh-RELEASE/; the system is kept when a step fails, for a look inside, and
# deleted when all pass.
#
# CLASSDEMO_FRESH_KEEP=1 keeps the system even when all pass. The packages this machine has in
# its apt cache are read from there (CLASSDEMO_FRESH_APT_CACHE names another folder, or none
# when empty). The whole run is bounded by CLASSDEMO_FRESH_MINUTES (60).
#
# Runs as root: it makes a Debian system and mounts into it. Everything it mounts is in a mount
# and process namespace of its own, so that it all goes however the run ends.
set -euo pipefail
cd "$(dirname "$0")/.."

release=${CLASSDEMO_FRESH_RELEASE:-trixie}
[[ $release =~ ^[a-z]+$ ]] || { echo "test-fresh: not a Debian release's name: $release" >&2; exit 1; }
fresh=$(pwd -P)/build/fresh-$release
root=$fresh/root
log=$fresh/fresh.log
checkout=/root/classdemo
# What scripts/run.sh saves when there is no display: the tour's pictures, as the program's
# facts name them.
mapfile -t pictures < <(sed -nE 's/^set\(fact_[A-Za-z0-9_]+_picture ([^) ]+)\).*/\1/p' \
    tools/expected/ProgramFacts.cmake)
((${#pictures[@]} > 0)) || { echo "test-fresh: the program's facts name no picture" >&2; exit 1; }
bound_minutes=${CLASSDEMO_FRESH_MINUTES:-60}

fail() {
    echo "test-fresh: $*" >&2
    exit 1
}

if [[ -z ${CLASSDEMO_FRESH_INSIDE:-} ]]; then
    ((EUID == 0)) || fail "must run as root: it makes a Debian system and mounts /proc, /sys and /dev into it"
    if ! command -v mmdebstrap >/dev/null; then
        echo "test-fresh: installing mmdebstrap, which makes the fresh system" >&2
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
            --no-install-recommends mmdebstrap >/dev/null || fail "could not install mmdebstrap"
    fi
    [[ $fresh != *[[:space:]\\]* ]] || fail "the checkout's path has a blank or a backslash: $fresh"
    mkdir -p "$fresh"
    # Two runs in one checkout would delete each other's system.
    exec 8>"$fresh/lock"
    flock -n 8 || fail "another run is using $fresh"
    # A PID namespace of its own: when the run ends, whatever it started in the fresh system
    # ends too, and with the last of them the mounts.
    CLASSDEMO_FRESH_INSIDE=1 unshare --mount --propagation private --pid --fork --kill-child \
        --mount-proc "$0" "$@" &
    unshared=$!
    # unshare ignores these itself: they go on to the run's first process, which cleans up.
    trap 'kill -TERM $(cat "/proc/$unshared/task/$unshared/children" 2>/dev/null) 2>/dev/null || true' \
        INT TERM
    while true; do
        status=0
        wait "$unshared" || status=$?
        # A signal ends the wait early; the run ends once it has cleaned up.
        kill -0 "$unshared" 2>/dev/null || exit "$status"
    done
fi
((BASHPID == 1)) || fail "unshare gave no PID namespace of its own"

# The mount points at or under a folder, deepest first, as this namespace sees them.
mounts_under() {
    awk -v top="$1" '{
        point = $5
        gsub(/\\040/, " ", point)
        gsub(/\\134/, "\\", point)
        if (point == top || index(point, top "/") == 1) print point
    }' /proc/self/mountinfo | sort -r
}

# Deletes a folder only when nothing is mounted inside it.
remove_unmounted() {
    [[ -e $1 ]] || return 0
    local left
    left=$(mounts_under "$1")
    if [[ -n $left ]]; then
        echo "test-fresh: not deleting $1, since this is still mounted inside it:" >&2
        echo "$left" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}

unmount_all() {
    local point
    for _ in 1 2 3 4 5; do
        [[ -z $(mounts_under "$root") ]] && return 0
        while read -r point; do
            umount "$point" 2>/dev/null || true
        done < <(mounts_under "$root")
        sleep 1
    done
    [[ -z $(mounts_under "$root") ]]
}

# The system and the overlay's own folders, each only when nothing is mounted inside it.
remove_system() {
    local folder
    for folder in "$root" "$fresh/apt-cache" "$fresh/apt-work"; do
        remove_unmounted "$folder" || return 1
    done
}

passed=no
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    # Whatever the fresh system still runs (a Wine server, a bus) would keep its folders busy.
    # As process 1 of this namespace, kill -1 reaches only the processes of this run.
    # Their jobs are forgotten first, so that the shell does not report each killed one.
    disown -a
    kill -KILL -1 2>/dev/null || true
    if ! unmount_all; then
        echo "test-fresh: could not unmount everything inside $root; it stays" >&2
        exit 1
    fi
    if [[ $passed == yes && -z ${CLASSDEMO_FRESH_KEEP:-} ]]; then
        remove_system || exit 1
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'echo "test-fresh: stopped; the log of the fresh system is $log" >&2; exit 1' INT TERM
trap 'echo "test-fresh: this failed: $BASH_COMMAND; the log of the fresh system is $log" >&2' ERR

deadline=$((SECONDS + bound_minutes * 60))
# step DESCRIPTION COMMAND...: runs the command, its output shown and kept in the log, within
# what is left of the run's bound; a failure says which step and where to look.
step() {
    local what=$1 status=0 start=$SECONDS
    shift
    local left=$((deadline - SECONDS))
    ((left > 0)) || fail "no time left for $what (the run's bound is $bound_minutes min)"
    echo "=== fresh system: $what ===" | tee -a "$log"
    # In the background, so that a signal's trap runs at once rather than after the step.
    {
        timeout --kill-after=30 "$left" "$@" 2>&1 </dev/null 8>&- | tee -a "$log"
        exit "${PIPESTATUS[0]}"
    } &
    wait "$!" || status=$?
    if ((status != 0)); then
        ((status == 124)) && echo "test-fresh: $what took the rest of the run's $bound_minutes min" >&2
        echo "test-fresh: '$what' failed with exit status $status." >&2
        echo "test-fresh: the fresh system's log is $log; the system itself is kept at $root" >&2
        exit 1
    fi
    echo "test-fresh: $what took $((SECONDS - start)) s" | tee -a "$log"
}

commit=$(git rev-parse HEAD)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "test-fresh: changes not committed are not tested; the fresh system gets $commit" >&2
fi

# Left from an earlier run: it goes first, and only when nothing is mounted inside.
remove_system || exit 1
: >"$log"

# What the system's apt reads: this machine's Debian sources with the release's name put in.
source scripts/debian-sources.sh
debian_sources "$release" "$fresh/sources" || fail "no sources to make the system from"

environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8)
for name in CI http_proxy https_proxy ftp_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY \
    $(compgen -v CLASSDEMO_); do
    [[ $name == CLASSDEMO_FRESH_* || -z ${!name:-} ]] || environment+=("$name=${!name}")
done

step "making a minimal Debian $release with git and ca-certificates" \
    mmdebstrap --mode=root --format=directory --variant=minbase --include=git,ca-certificates \
    "${aptopts[@]}" "$release" "$root" "${sources[@]}"

# Name resolution as this machine has it, to reach the same sources.
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
cp -L /etc/hosts "$root/etc/hosts"

git clone --quiet --no-checkout "$(pwd -P)" "$root$checkout"
git -C "$root$checkout" checkout --quiet --detach "$commit"
echo "test-fresh: the fresh system has commit $commit in $checkout" | tee -a "$log"

mount --bind /dev "$root/dev"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/tmp"
mount -t tmpfs -o mode=0755,nosuid,nodev tmpfs "$root/run"

# The packages this machine has downloaded already are read through an overlay, so the system
# downloads only what they lack and this machine's cache stays as it was. What is installed is
# still only what the project's own install list asks for.
host_cache=${CLASSDEMO_FRESH_APT_CACHE-/var/cache/apt/archives}
if [[ -n $host_cache && -d $host_cache ]]; then
    mkdir -p "$fresh/apt-cache" "$fresh/apt-work"
    if ! mount -t overlay overlay \
        -o "lowerdir=$host_cache,upperdir=$fresh/apt-cache,workdir=$fresh/apt-work" \
        "$root/var/cache/apt/archives"; then
        echo "test-fresh: could not lay $host_cache under the system's apt cache; it downloads all" >&2
    fi
fi

# A root shell's start in the fresh system, in the checkout.
in_system=(chroot "$root" /usr/bin/env -i "${environment[@]}" /bin/bash -c 'cd "$0" && exec "$@"'
    "$checkout")

step "scripts/run.sh with no display" "${in_system[@]}" scripts/run.sh
for picture in "${pictures[@]}"; do
    file=$root$checkout/build/tour/$picture
    [[ $(head -c 8 "$file" 2>/dev/null | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
        fail "scripts/run.sh saved no picture $checkout/build/tour/$picture;" \
            "the fresh system's log is $log, and the system is kept at $root"
done
echo "test-fresh: scripts/run.sh saved ${pictures[*]} in $checkout/build/tour" | tee -a "$log"

step "scripts/test.sh${*:+ $*}" "${in_system[@]}" scripts/test.sh "$@"

passed=yes
echo "test-fresh: the README's two commands passed in a fresh Debian $release in $SECONDS s" | tee -a "$log"
