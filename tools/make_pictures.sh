#!/bin/sh
# Draws every picture of the game (figuren/*.gif and assets/*.png) from the
# drawing code in tools/pictures/. Installs the Debian packages it needs
# when they are missing. Optional arguments: parts of the file names to
# make, for example "kruiswoord" or "figuren/".
set -eu
cd "$(dirname "$0")/.."

packages="librsvg2-bin imagemagick fonts-dejavu-core fonts-liberation2 fonts-urw-base35 python3"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
if [ -n "$missing" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing:$missing"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi

python3 -B tools/pictures/make.py . "$@"
