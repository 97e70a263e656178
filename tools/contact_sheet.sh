#!/bin/sh
# Puts every drawn picture on one sheet for looking at, each in a tile of
# 360 x 260 with its name and size under it: /tmp/contact_sheet.png (not part
# of the repository; CONTACT_SHEET names another file).
set -eu
cd "$(dirname "$0")/.."
out=${CONTACT_SHEET:-/tmp/contact_sheet.png}
/usr/bin/montage -background '#b8b8b8' -fill black -pointsize 13 -label '%f  %wx%h' \
    assets/*.png figuren/*.gif -tile 6x -geometry '360x260>+8+8' "$out"
echo "$out"
