#!/bin/sh
# Puts every drawn picture on one sheet for looking at: /tmp/contact_sheet.png
# (not part of the repository). Optional argument: a zoom factor in percent.
set -eu
cd "$(dirname "$0")/.."
zoom=${1:-100}
out=${CONTACT_SHEET:-/tmp/contact_sheet.png}
/usr/bin/montage -background '#b0b0b0' -fill black -pointsize 11 -label '%f %wx%h' \
    -resize "${zoom}%" assets/*.png figuren/*.gif -tile 6x -geometry '+6+6' \
    -define png:exclude-chunks=date,time,tIME "$out"
echo "$out"
