#!/usr/bin/env bash
# Two real programs on one data folder, each on its own virtual display: both start with an
# empty roster, then one adds Anna and the other Bert at the same moment. The roster must end
# with both names, whichever stored first. $ZS_RUNS rounds (3 unless told).
set -euo pipefail
game="$1"
runs="${ZS_RUNS:-3}"
. "$(dirname "$0")/virtual_display.bash"
start_work

displays=()
for _ in 1 2; do
    start_display 1024x768
    pids+=("$xvfb_pid")
    displays+=("$display")
done

# Waits until the start screen is up on display $1.
wait_for_start() {
    for _ in $(seq 100); do
        DISPLAY="$1" xdotool search --onlyvisible --name '^Zomerstap$' >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "no start screen on $1" >&2
    cat "$work"/game*.log >&2
    return 1
}

for run in $(seq "$runs"); do
    export ZOMERSTAP_DATA="$work/data$run"
    mkdir -p "$ZOMERSTAP_DATA"
    games=()
    for i in 0 1; do
        DISPLAY="${displays[$i]}" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
            "$game" >"$work/game$i.log" 2>&1 &
        games+=($!)
    done
    for i in 0 1; do wait_for_start "${displays[$i]}"; done
    sleep 1
    typing=()
    DISPLAY="${displays[0]}" xdotool type --delay 20 "Anna" & typing+=($!)
    DISPLAY="${displays[1]}" xdotool type --delay 20 "Bert" & typing+=($!)
    wait "${typing[@]}"
    typing=()
    DISPLAY="${displays[0]}" xdotool key Return & typing+=($!)
    DISPLAY="${displays[1]}" xdotool key Return & typing+=($!)
    wait "${typing[@]}"
    for _ in $(seq 50); do
        [ -s "$ZOMERSTAP_DATA/Anna.dat" ] && [ -s "$ZOMERSTAP_DATA/Bert.dat" ] && break
        sleep 0.1
    done
    kill "${games[@]}"
    wait "${games[@]}" 2>/dev/null || true
    roster="$(cat "$ZOMERSTAP_DATA/spelers.dat")"
    case "$roster" in
    "$(printf '%-15s%-15s%-15s' Anna Bert 'Nieuwe speler')" | \
        "$(printf '%-15s%-15s%-15s' Bert Anna 'Nieuwe speler')")
        echo "round $run: both names" ;;
    *)
        echo "round $run: the roster is '$roster'" >&2
        exit 1 ;;
    esac
done
echo "two programs on one folder: $runs of $runs rounds kept both names"
