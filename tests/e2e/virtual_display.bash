# Sourced by the end-to-end scripts. start_display SIZE (as 1024x768) starts a virtual display
# of its own and returns once it takes connections, with its name in $display and the server's
# process id in $xvfb_pid. The server picks a free number itself, so scripts that run side by
# side never share a display.
start_display() {
    local number_file number=""
    number_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        number="$(head -n 1 "$number_file")"
        [ -n "$number" ] && break
        sleep 0.05
    done
    rm -f "$number_file"
    [ -n "$number" ] || { echo "no virtual display started" >&2; return 1; }
    display=":$number"
}
