#!/usr/bin/env bash
# A small form in a real window on a virtual display, checked on a screenshot.
set -euo pipefail
tests="$ZS_TESTS"
. "$(dirname "$0")/virtual_display.bash"
start_display 1024x768
xvfb=$xvfb_pid
trap 'kill $xvfb 2>/dev/null || true' EXIT
work="$(mktemp -d)"
shot="$work/window.png"
DISPLAY="$display" QT_QPA_PLATFORM=xcb ZS_SCREENSHOT="$shot" \
    "$tests" --gtest_filter='RealWindowTest.*' 2>&1 | tee "$work/test.log"
grep -q '\[  PASSED  \] 1 test' "$work/test.log"
test -s "$shot"
echo "screenshot: $shot"
