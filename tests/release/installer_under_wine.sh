#!/usr/bin/env bash
# The Windows installer as a user meets it, in a new Wine prefix far from any build:
#   installer_under_wine.sh INSTALLER DRIVER PYTHON MAKE_INSTALLER...
# installs INSTALLER silently, finds the program through its Start-menu entry and has the
# Win32 driver press both buttons, read both boxes and close the window (which must end the
# program with 0), reads its entry among the installed programs, and uninstalls it silently,
# which must leave nothing of it in the prefix. Then it installs an older version, made here by
# MAKE_INSTALLER (run by PYTHON, given --version and --output), and this one over it, which
# must leave one copy; the older one must not go back over it.
set -euo pipefail
installer=$1 driver=$2 python=$3
shift 3
make_installer=("$@")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-download.sh"
start_download_test installer_under_wine

property() { # MSI NAME
    msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name { print $2 }'
}
# The form of a code that Windows Installer's registry keys are named with.
packed() { # {CODE}
    local hex=${1//[\{\}-]/} part=
    part+=$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")
    for ((at = 16; at < 32; at += 2)); do part+=${hex:at+1:1}${hex:at:1}; done
    echo "$part"
}

version=$(property "$installer" ProductVersion)
product=$(property "$installer" ProductCode)
[[ -n $version && -n $product ]] || fail "$installer has no product version or code"

# What Windows reads to install for the user without asking for an administrator: no ALLUSERS
# property, and the summary's flag that elevated rights are not needed.
[[ -z $(property "$installer" ALLUSERS) ]] || fail "$installer installs for all users"
source_flags=$(msiinfo suminfo "$installer" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
((source_flags & 8)) || fail "$installer asks for elevated rights (its source flags: $source_flags)"

# An older version, here one below the current one's minor number, or its major's.
IFS=. read -r major minor _ <<<"$version"
if ((minor > 0)); then older=$major.$((minor - 1)); else older=$((major - 1)).0; fi
((major > 0 || minor > 0)) || fail "no version is older than $version"
mkdir "$work/download"
cp "$installer" "$work/download/"
current=$work/download/$(basename "$installer")
older_installer=$work/download/classdemo-$older-win64.msi
"$python" "${make_installer[@]}" --version "$older" --output "$older_installer" ||
    fail "could not make an installer for version $older"
older_product=$(property "$older_installer" ProductCode)

make_new_prefix
find "$WINEPREFIX/drive_c" | sort >"$work/files-before"
wine_variable() { timeout 30 wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }
folder="$(wine_variable LOCALAPPDATA)\\Programs\\classdemo"
start_menu="$(unix_path "$(wine_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs"

silently() { # MSIEXEC_ARGUMENTS...
    timeout 120 wine msiexec "$@" /qn /l*v "$(windows_path "$work")\\msiexec.log"
}
install() { # MSI
    silently /i "$(windows_path "$1")" ||
        fail "the silent install of $(basename "$1") failed: $(tail -n 20 "$work/msiexec.log")"
}
uninstall() { # CODE
    silently /x "$1" || fail "the silent uninstall of $1 failed: $(tail -n 20 "$work/msiexec.log")"
}

# Sets entry to the name, publisher and version that "Apps and features" shows for the product
# CODE, each followed by "|"; to nothing when it shows none. Windows keeps a per-user product's
# entry in the user's hive, Wine in the machine's: either will do, but only one.
read_entry() { # CODE
    local hive found=() values
    for hive in HKCU HKLM; do
        local key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1"
        values=$(timeout 30 wine reg query "$key" 2>/dev/null | tr -d '\r') && found+=("$values")
    done
    ((${#found[@]} <= 1)) || fail "$1 has an uninstall entry in both the user's and the machine's"
    entry=
    ((${#found[@]} == 1)) || return 0
    local name
    for name in DisplayName Publisher DisplayVersion; do
        entry+="$(sed -n "s/^ *$name *REG_SZ *//p" <<<"${found[0]}")|"
    done
}

expect_entry() { # CODE VERSION
    read_entry "$1"
    [[ $entry == "Class Demo|The classdemo developers|$2|" ]] ||
        fail "the uninstall entry of $1 says '$entry', not Class Demo|The classdemo developers|$2|"
}

# After an uninstall: no file of ours in the prefix, nor any folder we made beside those that
# Windows Installer keeps for itself, and no registry key or value that names the product, its
# codes or its components.
expect_nothing_left() {
    timeout 60 wineserver -w
    find "$WINEPREFIX/drive_c" | sort >"$work/files-after"
    local left
    left=$(comm -13 "$work/files-before" "$work/files-after" |
        grep -v -E '/windows/Installer$|/AppData/Roaming/Microsoft/Installer$' || true)
    [[ -z $left ]] || fail "the uninstall left files behind: $left"
    local names=(classdemo "Class Demo" "$(packed "$(property "$current" UpgradeCode)")")
    local code
    for code in "$product" "$older_product" \
        $(msiinfo export "$current" Component | tr -d '\r' | awk -F '\t' 'NR > 3 { print $2 }'); do
        names+=("${code//[\{\}]/}" "$(packed "$code")")
    done
    local name named
    for name in "${names[@]}"; do
        if named=$(grep -i -F -- "$name" "$WINEPREFIX"/*.reg); then
            fail "the uninstall left the registry naming $name: $named"
        fi
    done
}

# 1. A silent install of this version; 2. its Start-menu entry opens the installed program,
# with the program's own icon, in the program's folder.
install "$current"
shortcut="$start_menu/Class Demo.lnk"
[[ -f $shortcut ]] || fail "the install made no Start-menu entry $shortcut"
mapfile -t link < <("$python" "$here/shortcut.py" "$shortcut")
[[ ${link[0],,} == "${folder,,}\\classdemo.exe" && ${link[1],,} == "${folder,,}\\" ]] ||
    fail "the Start-menu entry opens '${link[0]}' in '${link[1]}', not classdemo.exe in $folder"
[[ -z ${link[2]} ]] || fail "the Start-menu entry shows the icon ${link[2]}, not the program's own"
held=$(cd "$(unix_path "$folder")" && find . | sort | tr '\n' ' ')
[[ $held == ". ./LICENSE.txt ./classdemo.exe " ]] ||
    fail "$folder should hold the program and its licence, not: $held"
# 3. Its entry among the installed programs.
expect_entry "$product" "$version"
# 4. The program it installed passes the driver's tests, started as the entry starts it.
(cd "$(unix_path "${link[1]}")" && drive_program "${link[0]}" "$driver")
# 5. A silent uninstall leaves nothing.
uninstall "$product"
expect_nothing_left

# 6. This version over an older one replaces it: one program, one Start-menu entry, one entry
# among the installed programs, and the older one must not go back over it.
install "$older_installer"
expect_entry "$older_product" "$older"
install "$current"
expect_entry "$product" "$version"
read_entry "$older_product"
[[ -z $entry ]] || fail "version $older is still installed beside $version"
copies=$(find "$WINEPREFIX/drive_c" -iname classdemo.exe | wc -l)
entries=$(find "$WINEPREFIX/drive_c" -iname 'Class Demo*.lnk' | wc -l)
((copies == 1 && entries == 1)) ||
    fail "after the upgrade the prefix holds $copies programs and $entries Start-menu entries"
status=0
silently /i "$(windows_path "$older_installer")" || status=$?
# Refused by the launch condition that finds the newer version: Windows Installer's fatal error,
# 1603, of which the exit status keeps the low byte.
((status == 1603 % 256)) || fail "version $older over $version ended with $status, not refused"
grep -q -E 'LaunchConditions\. Return value [^1]' "$work/msiexec.log" ||
    fail "version $older was refused over $version, but not as older: $(tail "$work/msiexec.log")"
expect_entry "$product" "$version"
uninstall "$product"
expect_nothing_left
echo "installer_under_wine: installed, run, upgraded and uninstalled $(basename "$installer")"
