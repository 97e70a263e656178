#!/usr/bin/env bash
# The program installed into a prefix: its desktop entry and icons are in place, and started
# from / on a virtual display it finds its sounds and pictures (no message about them) and
# shows its icon. A copy of the program alone says once that it found neither folder.
set -euo pipefail
game="$1"
. "$(dirname "$0")/virtual_display.bash"
start_work
prefix="$work/prefix"
export ZOMERSTAP_DATA="$work/data" XDG_DATA_HOME="$work/xdg" XDG_DATA_DIRS="$work/xdg"

cmake --install "$(dirname "$game")" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/zomerstap.desktop"
desktop-file-validate "$entry"
grep -qx "Exec=$prefix/bin/zomerstap" "$entry"
assets="$(dirname "$0")/../../assets"
icons="$prefix/share/icons/hicolor"
for size in 48 128 256; do
    cmp "$assets/icoon_$size.png" "$icons/${size}x$size/apps/zomerstap.png"
done
cmp "$assets/icoon.svg" "$icons/scalable/apps/zomerstap.svg"
# The installed program carries no debugging symbols.
if readelf -S "$prefix/bin/zomerstap" | grep -q '\.debug_'; then
    echo "the installed program is not stripped" >&2
    exit 1
fi

start_display 1280x1024
pids+=("$xvfb_pid")
export DISPLAY="$display"

# Starts program $1 from /, and waits until it shows $2 windows titled Zomerstap.
start() {
    (cd / && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb exec "$1") >"$work/game.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --name '^Zomerstap$' 2>/dev/null | wc -l)" -eq "$2" ] &&
            return 0
        sleep 0.1
    done
    echo "$1: not $2 windows titled Zomerstap" >&2
    cat "$work/game.log" >&2
    return 1
}

start "$prefix/bin/zomerstap" 1
window=$(xdotool search --onlyvisible --name '^Zomerstap$')
# The large icons join the small one once the first frame is on the screen.
has_icons() {
    local icon
    icon=$(xprop -id "$window" _NET_WM_ICON) || return 1
    grep -q "Icon (48 x 48)" <<<"$icon" && grep -q "Icon (128 x 128)" <<<"$icon"
}
for _ in $(seq 50); do
    has_icons && break
    sleep 0.1
done
has_icons
sleep 1
[ "$(xdotool search --onlyvisible --name '^Zomerstap$' | wc -l)" -eq 1 ]
kill "${pids[-1]}"

mkdir "$work/alone"
cp "$prefix/bin/zomerstap" "$work/alone/"
start "$work/alone/zomerstap" 2
echo "installed program, desktop entry and icon: ok; the program alone tells what is missing"
