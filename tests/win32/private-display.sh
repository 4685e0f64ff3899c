# Sourced by the scripts that run the Windows program under Wine: an X server of their own for
# Wine's desktop, on a display it picks itself, as other servers may run on this machine.
#   start_private_display WORK   starts Xvfb, its log in WORK, and exports DISPLAY
#   stop_private_display         ends it, if it was started
#   start_wine_run               for a script whose WINEPREFIX no other run uses at the same
#                                time: makes the folder $work, starts the display, ends any
#                                Wine left in the prefix from an earlier run's X server, and
#                                when the script exits ends Wine and the display and removes
#                                $work
private_display_pid=

start_private_display() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    private_display_pid=$!
    if ! timeout 15 sh -c 'until [ -s "$0" ]; do sleep 0.05; done' "$work/display"; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
}

stop_private_display() {
    if [[ -n $private_display_pid ]]; then
        kill "$private_display_pid" 2>/dev/null || true
        wait "$private_display_pid" 2>/dev/null || true
    fi
}

end_wine_run() {
    # Everything in the prefix is this run's own, so all of it may go.
    timeout 20 wineserver -k 2>/dev/null || true
    stop_private_display
    rm -rf "$work"
}

start_wine_run() {
    work=$(mktemp -d)
    trap end_wine_run EXIT
    start_private_display "$work"
    # Wine's desktop lives on the X server it first ran on: none of an earlier server's is kept.
    timeout 20 wineserver -k 2>/dev/null || true
}
