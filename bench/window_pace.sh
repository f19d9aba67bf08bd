#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU use of the window program while a paced curve grows, for the whole process (all threads)
# from /proc/PID/stat (utime + stime) under Xvfb: the FSK page at --pace class (or the pace
# given), its sixteen bits typed, measured over the curves' first SECONDS (default 5; the two
# curves take six at class). A paced curve waits between its steps, so the window must stay
# nearly idle: target <= 10 % of one core.
# Usage: bench/window_pace.sh PATH_TO_TASTMOD [SECONDS [PACE [WINDOW OPTIONS...]]]
#   the window options (default --scale 1) go to the program, e.g. --fullscreen; the Xvfb screen
#   is TASTMOD_BENCH_DISPLAY (default 1280x1024), e.g. 1920x1080 for a full-HD projector.
# Needs: Xvfb, xdotool (Debian: xvfb xdotool).
set -u

tastmod=${1:?usage: window_pace.sh PATH_TO_TASTMOD [SECONDS [PACE [WINDOW OPTIONS...]]]}
seconds=${2:-5}
pace=${3:-class}
shift $(($# < 3 ? $# : 3))
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--scale 1)

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/window/xvfb.sh
. "$here/../tests/window/xvfb.sh"
# shellcheck source=bench/window_cpu.sh
. "$here/window_cpu.sh"

clean_up_on_exit

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "window_pace: $tool not found"; exit 1; }
done
start_xvfb "${TASTMOD_BENCH_DISPLAY:-1280x1024}" || { echo "window_pace: could not start Xvfb"; exit 1; }

"$tastmod" --mute --pace "$pace" "${options[@]}" >/dev/null 2>&1 &
app_pid=$!
win=$(find_window)
[ -n "$win" ] || { echo "window_pace: no window"; exit 1; }
sleep 1
xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers 2
sleep 1
# One bit every 0.3 s, so the last is drawn within a quarter of a second of its key.
xdotool type --clearmodifiers --delay 600 0110100110010110
sleep 0.3

cpu=$(cpu_percent "$seconds")
verdict=$(awk -v v="$cpu" 'BEGIN { print (v <= 10 ? "ok" : "OVER") }')
echo "window_pace: curves growing at $pace  $cpu % of one core (target <= 10 %)  $verdict"
