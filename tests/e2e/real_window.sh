#!/usr/bin/env bash
# A small form in a real window on a virtual display, checked on a screenshot.
set -euo pipefail
tests="$ZS_TESTS"
display=":$((RANDOM % 300 + 300))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
shot="$(mktemp -d)/window.png"
DISPLAY="$display" QT_QPA_PLATFORM=xcb ZS_SCREENSHOT="$shot" \
    "$tests" --gtest_filter='RealWindowTest.*' 2>&1 | tee /tmp/zs_real_window.log
grep -q '\[  PASSED  \] 1 test' /tmp/zs_real_window.log
test -s "$shot"
echo "screenshot: $shot"
