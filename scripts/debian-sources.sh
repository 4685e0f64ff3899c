# Sourced by the scripts that make a Debian system with mmdebstrap (test-fresh.sh, build-deb.sh):
# what that system's apt is to read, taken from this machine's own.
#
# debian_sources RELEASE FOLDER: sets `sources` to this machine's Debian sources, as apt itself
# reads them, written into FOLDER with RELEASE's name in place of the release this machine runs
# (and its -updates and -security suites), and `aptopts` to the settings apt needs to reach them
# as mmdebstrap's --aptopt options: this machine's proxies, and whether it accepts a release
# file past its date (as a mirror of a snapshot needs). Returns 1, saying why, when there are
# none.
debian_sources() {
    local release=$1 folder=$2 host_release suite file copy setting
    host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    if [[ -z $host_release ]]; then
        echo "this machine's /etc/os-release names no release" >&2
        return 1
    fi
    suite="(^|[[:space:]])$host_release(-updates|-security)?([[:space:]]|\$)"
    mkdir -p "$folder"
    rm -f "$folder/"*
    sources=()
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] && grep -v -E '^[[:space:]]*#' "$file" | grep -q -E "$suite" || continue
        copy=$folder/${#sources[@]}-${file##*/}
        if [[ $release == "$host_release" ]]; then
            cp "$file" "$copy"
        else
            sed -E ":again; s/$suite/\1$release\2\3/; t again" "$file" >"$copy"
        fi
        sources+=("$copy")
    done
    if ((${#sources[@]} == 0)); then
        echo "this machine's apt sources name no Debian $host_release to take $release from" >&2
        return 1
    fi
    aptopts=()
    while IFS= read -r setting; do
        aptopts+=("--aptopt=$setting")
    done < <(apt-config dump |
        grep -E '^Acquire::((http|https|ftp)::Proxy|Check-Valid-Until|Check-Date)[: ]' || true)
}
