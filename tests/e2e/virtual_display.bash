# Sourced by the end-to-end scripts. start_display SIZE (as 1024x768) starts a virtual display
# of its own and returns once it takes connections, with its name in $display and the server's
# process id in $xvfb_pid. The server picks a free number itself, so scripts that run side by
# side never share a display.
#
# -noreset: by default the server resets whenever its last client leaves, and that reset drops
# every client still setting up its connection, so a program starting while xdotool looks
# for its window could be told that it cannot connect to the display.
start_display() {
    local number_file log number=""
    number_file="$(mktemp)"
    log="$(mktemp)"
    Xvfb -displayfd 3 -noreset -screen 0 "$1x24" -nolisten tcp 3>"$number_file" >"$log" 2>&1 &
    xvfb_pid=$!
    # A busy machine may take a while; a server that gives up is not waited for.
    for _ in $(seq 600); do
        number="$(head -n 1 "$number_file")"
        [ -n "$number" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$number_file"
    if [ -z "$number" ]; then
        echo "no virtual display started" >&2
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
    display=":$number"
}

# start_work gives the script a work folder of its own in $work and a list $pids of the
# processes it starts; at exit those processes are ended and the folder is removed.
start_work() {
    work="$(mktemp -d)"
    pids=()
    trap end_work EXIT
}

end_work() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
