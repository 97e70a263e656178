#!/usr/bin/env bash
# The real program on a virtual display: a new player types a name and Enter, chooses a
# worksheet and sees its menu; the roster and the player's results file are checked on disk.
set -euo pipefail
game="$1"
. "$(dirname "$0")/virtual_display.bash"
start_work
export ZOMERSTAP_DATA="$work/data"
mkdir -p "$ZOMERSTAP_DATA"
width=1280 height=1024

start_display "${width}x${height}"
pids+=("$xvfb_pid")
export DISPLAY="$display"

SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
pids+=($!)

# Waits until a window of the game has the title $1.
wait_for_title() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "no window titled '$1'" >&2
    cat "$work/game.log" >&2
    return 1
}

# The screen position of a point of the start screen given in twips: the screens are designed
# 11880 x 8595 twips and shown uniformly scaled, centred in the maximised window.
at() {
    awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" 'BEGIN {
        s = w * 15 / 11880; if (h * 15 / 8595 < s) s = h * 15 / 8595
        printf "%d %d\n", (w - 11880 * s / 15) / 2 + x * s / 15, (h - 8595 * s / 15) / 2 + y * s / 15
    }'
}

wait_for_title Zomerstap
sleep 1
xdotool type --delay 40 "Anna"
xdotool key Return
for _ in $(seq 50); do [ -s "$ZOMERSTAP_DATA/Anna.dat" ] && break; sleep 0.1; done

# "Blaadje 5": the second button of the left column, in the frame at 660, 1740.
read -r x y < <(at $((660 + 60 + 487)) $((1740 + 1260 + 562)))
xdotool mousemove "$x" "$y" click 1
wait_for_title "Breinbries..."

expected="$work/spelers.expected"
printf '%-15s%-15s' "Anna" "Nieuwe speler" >"$expected"
cmp "$expected" "$ZOMERSTAP_DATA/spelers.dat"
printf '%1680s' "" >"$expected"
cmp "$expected" "$ZOMERSTAP_DATA/Anna.dat"
echo "start screen, new player and menu: ok"
