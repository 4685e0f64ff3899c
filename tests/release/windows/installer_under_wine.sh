#!/usr/bin/env bash
# The Windows installer as a user meets it, in a new Wine prefix far from any build:
#   installer_under_wine.sh INSTALLER DRIVER PAGES SCREENSHOTS PYTHON MAKE_INSTALLER...
# installs INSTALLER silently, finds the program through its Start-menu entry and has the
# Win32 driver press both buttons, read both boxes and close the window (which must end the
# program with 0), reads its entry among the installed programs, and uninstalls it silently,
# which must leave nothing of it in the prefix. Then it goes through the installer's pages with
# PAGES (installer_pages), saving a picture of each in SCREENSHOTS: an install, a removal
# stopped and one done while the program runs, and a refusal to install for all users. Last, it
# installs an older version, made here by MAKE_INSTALLER (run by PYTHON, given --version,
# --files and --output), and this one over it while the older program runs, which must leave
# one copy and nothing for a restart to finish; the older one must not go back over it; another
# package of this version, with other contents, must replace it; and uninstalling while the
# program runs must leave nothing.
set -euo pipefail
installer=$1 driver=$2 pages_program=$3 screenshots=$4 python=$5
shift 5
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

# Windows Installer's rules for the tables: every component of a 64-bit package is marked
# 64-bit, and every name that is not a short one (eight characters and three) has one beside it
# (SHORT|long); the root folder, TARGETDIR, is named as Windows Installer names it.
table() { msiinfo export "$installer" "$1" | tr -d '\r' | tail -n +4; }
while IFS=$'\t' read -r component _ _ attributes _; do
    ((attributes & 256)) || fail "the component $component is not marked 64-bit"
done < <(table Component)
short='^[A-Z0-9_^$~!#%&@{}()-]{1,8}(\.[A-Z0-9_^$~!#%&@{}()-]{1,3})?$'
while IFS=$'\t' read -r table_name name; do
    shortened=${name%%|*}
    [[ ${shortened^^} =~ $short || $name == . ]] ||
        fail "the $table_name table's name '$name' has no short name"
done < <(table File | awk -F '\t' '{ print "File\t" $3 }'
    table Directory | awk -F '\t' '$2 != "" { print "Directory\t" $3 }'
    table Shortcut | awk -F '\t' '{ print "Shortcut\t" $3 }')

# An older version, here one below the current one's minor number, or its major's.
IFS=. read -r major minor _ <<<"$version"
if ((minor > 0)); then older=$major.$((minor - 1)); else older=$((major - 1)).0; fi
((major > 0 || minor > 0)) || fail "no version is older than $version"
mkdir -p "$work/download/rebuilt" "$work/other-files"
cp "$installer" "$work/download/"
current=$work/download/$(basename "$installer")
files=$(dirname "$installer")
older_installer=$work/download/classdemo-$older-win64.msi
"$python" "${make_installer[@]}" --version "$older" --files "$files" --output "$older_installer" ||
    fail "could not make an installer for version $older"
older_product=$(property "$older_installer" ProductCode)
# The same version with other contents: here a licence with one line more.
cp "$files/classdemo.exe" "$files/LICENSE.txt" "$work/other-files/"
printf '\r\n' >>"$work/other-files/LICENSE.txt"
rebuilt=$work/download/rebuilt/$(basename "$installer")
"$python" "${make_installer[@]}" --version "$version" --files "$work/other-files" \
    --output "$rebuilt" || fail "could not make another installer for version $version"
rebuilt_product=$(property "$rebuilt" ProductCode)
[[ $rebuilt_product != "$product" ]] ||
    fail "another package of version $version, with other contents, keeps the product code $product"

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

# Runs msiexec with its pages, given ARGUMENTS, while installer_pages goes through STEPS;
# msiexec must end with STATUS (of which the exit status keeps the low byte).
mkdir "$work/pages" "$work/pictures"
pages=$work/pages/installer_pages.exe
cp "$pages_program" "$pages"
pictures=$(windows_path "$work/pictures")
through_pages() { # STATUS ARGUMENTS... -- STEPS...
    local expected=$1 arguments=() status=0
    shift
    while [[ $1 != -- ]]; do
        arguments+=("$1")
        shift
    done
    shift
    timeout 120 wine msiexec "${arguments[@]}" /l*v "$(windows_path "$work")\\msiexec.log" &
    local setup=$!
    timeout 120 wine "$pages" "$@" ||
        fail "the pages of msiexec ${arguments[*]} were not as expected"
    wait "$setup" || status=$?
    ((status == expected % 256)) ||
        fail "msiexec ${arguments[*]} ended with $status: $(tail -n 20 "$work/msiexec.log")"
}
# The step that takes a picture of the current page, as NAME.png in SCREENSHOTS.
picture() { echo picture "$pictures\\$1.bmp"; }

# The installed program, started as its Start-menu entry starts it, and waited for until its
# window shows: running is its process.
start_program() {
    (cd "$(unix_path "$folder")" && exec timeout 200 wine "$folder\\classdemo.exe") &
    running=$!
    timeout 60 wine "$pages" window classdemo.Form || fail "the installed program shows no window"
}
# Setup closed it as its window's close button does: it ended with 0.
expect_closed() {
    local status=0
    wait "$running" || status=$?
    ((status == 0)) || fail "the program that Setup closed ended with $status"
}
# Nothing waits for a restart: no file is to be renamed then, and the folder holds the program
# and its licence only.
expect_done_now() {
    local pending
    if pending=$(timeout 30 wine reg query \
        'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations \
        2>/dev/null); then
        fail "Setup left files to be renamed at the next restart: $pending"
    fi
    local held
    held=$(cd "$(unix_path "$folder")" && find . | sort | tr '\n' ' ')
    [[ $held == ". ./LICENSE.txt ./classdemo.exe " ]] ||
        fail "$folder should hold the program and its licence, not: $held"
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
    for code in "$product" "$older_product" "$rebuilt_product" \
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
expect_done_now
# 3. Its entry among the installed programs.
expect_entry "$product" "$version"
# 4. The program it installed passes the driver's tests, started as the entry starts it.
(cd "$(unix_path "${link[1]}")" && drive_program "${link[0]}" "$driver")
# 5. A silent uninstall leaves nothing.
uninstall "$product"
expect_nothing_left

# 6. The pages of an install: the welcome page with the licence, then, past the progress page,
# the finish page.
through_pages 0 /i "$(windows_path "$current")" -- \
    page "Setup installs Class Demo for you" $(picture welcome) press "&Install" \
    page "Start it from the Start menu" $(picture finish) press "&Finish"
expect_entry "$product" "$version"
# 7. Removing it while the program runs, Setup asks to close it; stopped there, it leaves the
# program running and installed.
start_program
through_pages 1602 /x "$(windows_path "$current")" -- \
    page "Removing Class Demo" $(picture progress) \
    page "is running, and Setup has to close it" $(picture files-in-use) press Cancel \
    page "Setup stopped before it was done" $(picture stopped) press "&Finish"
kill -0 "$running" 2>/dev/null || fail "stopping Setup ended the program"
expect_entry "$product" "$version"
# 8. Let close, the program ends and Setup removes it all.
through_pages 0 /x "$(windows_path "$current")" -- \
    page "is running, and Setup has to close it" press OK \
    page "Nothing of it is left" $(picture removed) press "&Finish"
expect_closed
expect_nothing_left
# 9. Asked to install for all users, Setup says why it cannot and ends on its error page.
through_pages 1603 /i "$(windows_path "$current")" ALLUSERS=1 -- \
    page "cannot be installed for all users" $(picture all-users) press OK \
    page "An error stopped Setup" $(picture error) press "&Finish"
expect_nothing_left
mkdir -p "$screenshots"
rm -f "$screenshots"/*.png
for shot in "$work/pictures"/*.bmp; do
    convert "$shot" "$screenshots/$(basename "${shot%.bmp}").png"
done

# 10. This version over an older one, while the older program runs, closes it and replaces it:
# one program, one Start-menu entry, one entry among the installed programs, nothing left for a
# restart, and the older one must not go back over it.
install "$older_installer"
expect_entry "$older_product" "$older"
start_program
install "$current"
expect_closed
expect_done_now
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
# 11. Another package of this version replaces it, where one that kept its product code would
# be refused (1638).
install "$rebuilt"
expect_entry "$rebuilt_product" "$version"
read_entry "$product"
[[ -z $entry ]] || fail "the package rebuilt with other contents was installed beside the first"
# 12. A silent uninstall while the program runs closes it and leaves nothing.
start_program
uninstall "$rebuilt_product"
expect_closed
expect_nothing_left
echo "installer_under_wine: installed, run, upgraded and uninstalled $(basename "$installer")," \
    "silently and through its pages"
