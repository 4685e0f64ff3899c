#!/usr/bin/env bash
# Builds the commit that is checked out twice, in two folders of different names and at
# different times, with the README's own commands, and compares the release files: the
# program, the Windows program (and its debug file), zip and installer, and the Debian source
# and binary packages, which scripts/build-deb.sh builds twice in one system of its own. They
# must be the same to the bit. Prints each file's SHA-256 sum, as the README quotes them; on a
# difference, shows what differs with diffoscope and keeps its whole report in
# build/reproducible/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# Nothing here may hang: the whole step has its bound.
if [[ -z ${CLASSDEMO_REPRODUCIBLE_BOUND:-} ]]; then
    CLASSDEMO_REPRODUCIBLE_BOUND=1 exec timeout --kill-after=10 900 "$0" "$@"
fi

commit=$(git rev-parse HEAD)
version=$(sed -n 's/^project(classdemo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# Each build gets a share of the machine.
jobs=${CLASSDEMO_REPRODUCIBLE_JOBS:-3}
report=$root/build/reproducible
rm -rf "$report"
mkdir -p "$report"

work=$(mktemp -d /tmp/classdemo-reproducible-XXXXXX)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
fail() {
    echo "test-reproducible: $*" >&2
    exit 1
}

# The release files, as the README's commands leave them in a checkout.
files=(
    build/default/bin/classdemo
    build/win64/release/classdemo.exe
    build/win64/release/classdemo.exe.debug
    "build/package/classdemo-${version}-win64.zip"
    "build/win64/release/classdemo-${version}-win64.msi"
)

# One build of the commit in FOLDER: its own clone, the README's presets and package
# commands. Only the release targets are built, and CPack is kept from building the rest
# first; the flags of those targets are the presets' own.
build() { # folder
    local source=$1/classdemo
    git clone -q --no-checkout "$root" "$source"
    git -C "$source" checkout -q "$commit"
    cd "$source"
    local fast=(-DBUILD_TESTING=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
    {
        cmake --preset default "${fast[@]}" &&
            cmake --build --preset default -j "$jobs" --target classdemo
    } >"$1/default.log" 2>&1 &
    local linux=$!
    {
        cmake --preset win64 "${fast[@]}" &&
            cmake --build --preset win64 -j "$jobs" \
                --target classdemo-release classdemo-installer &&
            cpack --config build/win64/CPackConfig.cmake -B build/package
    } >"$1/win64.log" 2>&1 &
    local windows=$!
    wait "$linux" || fail "the Linux build in $1 failed: $(tail -n 20 "$1/default.log")"
    wait "$windows" || fail "the Windows build in $1 failed: $(tail -n 20 "$1/win64.log")"
}

started=$SECONDS
# The Debian packages, built twice in one system made for them, which only root can make.
debian=$work/debian
debian_files=()
if ((EUID == 0)); then
    debian_files=("classdemo_${version}.dsc" "classdemo_${version}.tar.xz"
        "classdemo_${version}_amd64.deb" "classdemo-dbgsym_${version}_amd64.deb")
    CLASSDEMO_DEB_JOBS=$jobs scripts/build-deb.sh --twice "$debian" >"$work/debian.log" 2>&1 &
else
    echo "test-reproducible: not root, so the Debian packages are not built and compared" >&2
    true &
fi
packages=$!
# The second build starts seconds later, in another time zone, from a folder whose name is
# not as long as the first's.
(build "$work/first") &
first=$!
sleep 3
(TZ=Asia/Seoul build "$work/2nd") &
second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
wait "$packages" || { status=1; tail -n 30 "$work/debian.log" >&2; }
((status == 0)) || fail "a build failed"
echo "test-reproducible: built $commit twice in $((SECONDS - started)) s"

# compare FILE A B: the two builds' FILE.
differ=0
compare() {
    local file=$1 a=$2 b=$3
    [[ -f $a && -f $b ]] || fail "a build made no $file"
    sum_a=$(sha256sum "$a" | cut -d ' ' -f 1)
    sum_b=$(sha256sum "$b" | cut -d ' ' -f 1)
    if [[ $sum_a == "$sum_b" ]]; then
        echo "$sum_a  $(basename "$file")" | tee -a "$report/SHA256SUMS"
        return
    fi
    differ=1
    name=$(basename "$file")
    echo "test-reproducible: $file differs between the builds ($sum_a, $sum_b):" >&2
    diffoscope --text "$report/$name.txt" "$a" "$b" >/dev/null 2>&1 || true
    head -n 60 "$report/$name.txt" >&2
    echo "(the whole comparison: $report/$name.txt)" >&2
}
for file in "${files[@]}"; do
    compare "$file" "$work/first/classdemo/$file" "$work/2nd/classdemo/$file"
done
for file in "${debian_files[@]}"; do
    compare "$file" "$debian/$file" "$debian/again/$file"
done
if ((differ != 0)); then
    rm -f "$report/SHA256SUMS"
    exit 1
fi
echo "test-reproducible: both builds gave the same bytes; their sums are in $report/SHA256SUMS"
