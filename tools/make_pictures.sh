#!/usr/bin/env bash
# Draws every picture of the game (figuren/*.gif and assets/*.png) from the
# drawing code in tools/pictures/. Installs the Debian packages it needs
# when they are missing. Optional arguments: parts of the file names to
# make, for example "kruiswoord" or "figuren/".
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/install.sh
zs_install librsvg2-bin imagemagick fonts-dejavu-core fonts-liberation2 fonts-urw-base35 python3

python3 -B tools/pictures/make.py . "$@"
