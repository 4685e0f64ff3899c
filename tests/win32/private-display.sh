# Sourced by the scripts that run the Windows program under Wine: an X server of their own for
# Wine's desktop, on a display it picks itself, as other servers may run on this machine.
#   start_private_display WORK   starts Xvfb, its log in WORK, and exports DISPLAY
#   stop_private_display         ends it, if it was started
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
