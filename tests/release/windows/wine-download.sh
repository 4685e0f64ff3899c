# Sourced by the tests that try a Windows download as a user meets it, in a Wine prefix of its
# own and far from any build. Each test calls start_download_test first.
#   start_download_test NAME   makes WORK, a folder that goes when the test ends, with an X
#                              server for Wine's desktop; fail then prefixes messages with NAME
#   make_new_prefix            makes WORK/prefix as a user's first start of Wine would
#   drive_program PROGRAM DRIVER
#                              runs the tests of DRIVER, the Win32 driver, on PROGRAM (a Windows
#                              path) from the folder the caller is in: both buttons, both boxes,
#                              and a close that ends the program with 0
#   windows_path PATH          prints the path by which Wine's programs know PATH; unix_path
#                              the reverse
source "$(dirname "${BASH_SOURCE[0]}")/../../win32/private-display.sh"

start_download_test() {
    download_test=$1
    # Named so that nothing the test looks for in the prefix's registry names it.
    work=$(mktemp -d "/tmp/$download_test-XXXXXX")
    trap end_download_test EXIT
    # No menu entry or icon of the Start menu's is copied onto this machine's own desktop.
    export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
}

end_download_test() {
    timeout 20 wineserver -k 2>/dev/null || true
    stop_private_display
    rm -rf "$work"
}

fail() {
    echo "$download_test: $*" >&2
    exit 1
}

make_new_prefix() {
    (
        # Made without a display, so that no window opens anywhere; and without Wine's offer to
        # install Mono and Gecko, which nobody here would answer.
        unset DISPLAY WAYLAND_DISPLAY
        WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mscoree,mshtml=" timeout 120 wine wineboot --init \
            >/dev/null 2>&1
        timeout 60 wineserver -w
    ) || fail "Wine could not make a new prefix"
    start_private_display "$work" || fail "no X server for Wine's desktop"
}

windows_path() { timeout 30 winepath -w "$1" 2>/dev/null; }
unix_path() { timeout 30 winepath -u "$1" 2>/dev/null; }

drive_program() {
    local program=$1 driver=$work/driver/driver.exe log=$work/driver.log status=0
    # Copied beside nothing of the build.
    mkdir -p "$work/driver"
    cp "$2" "$driver"
    local tests=MessageBoxes.EachButtonShowsItsReportInAnOwnerlessBoxEveryTime
    tests+=:MainWindow.ClosingItEndsTheProgramWithExitCodeZero
    CLASSDEMO_PROGRAM=$program timeout 120 wine "$driver" --gtest_filter="$tests" | tee "$log" ||
        status=$?
    ((status == 0)) || fail "the program failed the driver's tests (status $status)"
    # A filter that no longer matches would pass with nothing run.
    grep -q 'PASSED.*2 tests' "$log" || fail "the driver did not run both tests"
}
