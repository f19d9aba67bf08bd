#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server goes away under an open window: the program ends with status 1 and one line of its
# own, not Xlib's two-line "fatal IO error" message.
# Usage: bash display_loss_test.sh PATH_TO_TASTMOD
# Needs: Xvfb, xdotool (Debian: xvfb xdotool).
set -u

tastmod=${1:?usage: display_loss_test.sh PATH_TO_TASTMOD}
work=$(mktemp -d)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/window/xvfb.sh
. "$here/xvfb.sh"

clean_up_on_exit "$work"

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool not found (Debian packages: xvfb xdotool)"; exit 1; }
done
start_xvfb 800x600 2>"$work/xvfb.log" || { echo "FAIL: could not start Xvfb ($(cat "$work/xvfb.log"))"; exit 1; }

timeout 50 "$tastmod" --mute --scale 1 2>"$work/err" &
app_pid=$!
# The window is open once X knows it (in a busy test run that may take a while); then the server goes.
# SDL may make its window anew right after the first one (falling back from OpenGL to software),
# so the first sighting counts, and the window gets a moment to settle before the server goes.
opened=
for _ in $(seq 300); do
    if xdotool search --name '^Tastmod$' >/dev/null 2>&1; then
        opened=1
        break
    fi
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$opened" ]; then
    echo "FAIL: the window did not open; the program said:"
    cat "$work/err"
    exit 1
fi
sleep 0.5
stop_xvfb
wait "$app_pid"
status=$?
app_pid=

lines=$(grep -c . "$work/err")
if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q '^tastmod: ' "$work/err"; then
    echo "PASS: the display went away: status 1, one line: $(cat "$work/err")"
else
    echo "FAIL: the display went away: status $status, $lines lines:"
    cat "$work/err"
    exit 1
fi
