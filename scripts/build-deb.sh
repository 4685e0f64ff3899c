#!/usr/bin/env bash
# The Debian packages of the commit checked out, made as Debian's own builders make them: with
# dpkg-buildpackage, by a user who is not root, in a minimal Debian of this machine's release
# that is made for the build and deleted after it (mmdebstrap's buildd variant: the essential
# packages, apt and build-essential) and that gets the package's Build-Depends and nothing else.
# The source package, the binary packages, the .buildinfo and the .changes go to OUTPUT
# (build/debian), with the build's log. With --twice the same system builds the commit a second
# time, into OUTPUT/again: in a folder of another name, seconds later, as another user, in
# another time zone, with another locale, umask and number of jobs, so that the two can be
# compared.
#   build-deb.sh [--twice] [OUTPUT]
# It makes a system and mounts into it, so it runs as root only. The packages this machine has
# in its apt cache are read from there; the rest come from this machine's own Debian sources.
# CLASSDEMO_DEB_JOBS is how many jobs each build runs (all the processors, shared out).
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "build-deb: $*" >&2
    exit 1
}

# The builds themselves: run by mmdebstrap as its last step but one, once the system has
# build-essential, with the system's folder as the argument; the rest comes in the environment.
if [[ ${1:-} == --in-system ]]; then
    system=$2
    read -r -a folders <<<"$CLASSDEMO_DEB_FOLDERS"
    # Users of their own for the builds, as Debian's builders have.
    echo "builder:x:1000:1000:classdemo builder:/nonexistent:/bin/sh" >>"$system/etc/passwd"
    echo "other-builder:x:1001:1001:another classdemo builder:/nonexistent:/bin/sh" \
        >>"$system/etc/passwd"
    printf '%s\n' builder:x:1000: other-builder:x:1001: >>"$system/etc/group"
    for i in "${!folders[@]}"; do
        mkdir -p "$system${folders[i]}"
        tar -x -C "$system${folders[i]}" -f "$CLASSDEMO_DEB_SOURCE"
        chown -R "$((1000 + i)):$((1000 + i))" "$system${folders[i]}"
    done
    log=$CLASSDEMO_DEB_OUTPUT/build-depends.log
    echo "build-deb: the system made in $SECONDS s" >&2
    chroot "$system" apt-get build-dep -y -q --no-install-recommends \
        "${folders[0]}/$CLASSDEMO_DEB_TREE" >"$log" 2>&1 ||
        fail "apt could not install the Build-Depends: $(tail -n 20 "$log")"
    echo "build-deb: the Build-Depends installed by $SECONDS s" >&2
    # build USER FOLDER OUTPUT TZ LANG UMASK JOBS
    # shellcheck disable=SC2016 # the umask and the folder are the inner shell's arguments
    build() {
        chroot "$system" setpriv --reuid="$1" --regid="$1" --clear-groups \
            env -i PATH=/usr/bin:/bin HOME="$2" TZ="$4" LANG="$5" DEB_BUILD_OPTIONS="parallel=$7" \
            sh -c 'umask "$0" && cd "$1" && exec dpkg-buildpackage -us -uc' \
            "$6" "$2/$CLASSDEMO_DEB_TREE" >"$3/build.log" 2>&1 ||
            fail "dpkg-buildpackage failed in $2: $(tail -n 30 "$3/build.log")"
        find "$system$2" -maxdepth 1 -type f -exec cp -t "$3" {} +
    }
    jobs=$CLASSDEMO_DEB_JOBS
    build 1000 "${folders[0]}" "$CLASSDEMO_DEB_OUTPUT" UTC0 C.UTF-8 022 "$jobs" &
    builds=($!)
    # The second build differs from the first in each of these, and starts seconds later.
    if ((${#folders[@]} > 1)); then
        sleep 3
        mkdir -p "$CLASSDEMO_DEB_OUTPUT/again"
        build 1001 "${folders[1]}" "$CLASSDEMO_DEB_OUTPUT/again" KST-9 C 002 \
            "$((jobs > 1 ? jobs - 1 : 2))" &
        builds+=($!)
    fi
    status=0
    for pid in "${builds[@]}"; do
        wait "$pid" || status=1
    done
    echo "build-deb: built by $SECONDS s" >&2
    exit "$status"
fi

# Everything mounted for the build goes with this namespace, however the build ends.
if [[ -z ${CLASSDEMO_DEB_UNSHARED:-} ]]; then
    ((EUID == 0)) || fail "must run as root: it makes a Debian system and mounts into it"
    # Inside a chroot, whose root is no mount point, unshare cannot make the mounts private;
    # they are private already to whatever made the chroot.
    propagation=private
    unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
    CLASSDEMO_DEB_UNSHARED=1 exec unshare --mount --propagation "$propagation" "$0" "$@"
fi

folders=(/build/classdemo)
if [[ ${1:-} == --twice ]]; then
    folders+=(/build/another-folder-for-classdemo)
    shift
fi
output=$(realpath -m "${1:-build/debian}")

commit=$(git rev-parse HEAD)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "build-deb: changes not committed are not built; the packages are of $commit" >&2
fi
rm -rf "$output"
mkdir -p "$output"

# The system and the builds live in memory of this namespace's own, which goes with it.
work=$(mktemp -d /tmp/classdemo-deb-XXXXXX)
trap 'umount --recursive --lazy "$work"; rmdir "$work"' EXIT
mount -t tmpfs -o mode=0755 tmpfs "$work"
tree=classdemo-$(dpkg-parsechangelog -S Version)
git archive --format=tar --prefix="$tree/" -o "$work/source.tar" "$commit"

# What the build system's apt reads: this machine's Debian sources.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ -n $release ]] || fail "this machine's /etc/os-release names no release"
source scripts/debian-sources.sh
debian_sources "$release" "$work/sources" || fail "no sources to build the packages from"
options=("${aptopts[@]}")

# The packages downloaded already are read through an overlay, so that the build's system
# fetches only what they lack and this machine's cache stays as it was.
archives=/var/cache/apt/archives
build_hook="\"$PWD/scripts/build-deb.sh\" --in-system \"\$1\""
if [[ -d $archives ]]; then
    mkdir "$work/cache" "$work/cache-work"
    overlay=lowerdir=$archives,upperdir=$work/cache,workdir=$work/cache-work
    mount_cache="mkdir -p \"\$1$archives\" && mount -t overlay -o $overlay overlay \"\$1$archives\""
    options+=(--setup-hook="$mount_cache" --customize-hook="$build_hook"
        --customize-hook="umount \"\$1$archives\"")
else
    options+=(--customize-hook="$build_hook")
fi

echo "build-deb: building $tree ($commit) in a new minimal Debian $release" >&2
started=$SECONDS
jobs=${CLASSDEMO_DEB_JOBS:-$(($(nproc) / ${#folders[@]}))}
CLASSDEMO_DEB_FOLDERS=${folders[*]} CLASSDEMO_DEB_SOURCE=$work/source.tar CLASSDEMO_DEB_TREE=$tree \
    CLASSDEMO_DEB_OUTPUT=$output CLASSDEMO_DEB_JOBS=$jobs \
    TMPDIR=$work mmdebstrap --quiet --mode=root --variant=buildd --format=null "${options[@]}" \
    "$release" /dev/null "${sources[@]}" 2>"$output/mmdebstrap.log" ||
    fail "the build failed: $(tail -n 30 "$output/mmdebstrap.log")"
echo "build-deb: built in $((SECONDS - started)) s into $output:" \
    "$(cd "$output" && echo ./*.dsc ./*.deb ./*.changes)" >&2
