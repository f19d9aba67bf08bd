#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU use of the window program while it waits, measured for the whole process (all threads)
# from /proc/PID/stat (utime + stime) under Xvfb:
#   menu   the main menu, its prompt blinking (two 0.2 s waits and a character per 0.4 s);
#   notes  the general notes (F1), which poll for a key in a loop without a wait;
#   held   cursor up held down on the ASK page with both signals typed in: the key repeats and
#          each repeat renews both signals (not idle, but it must stay well under a core).
# Targets: menu <= 3 %, notes <= 1.5 %, held <= 50 % of one core.
# Usage: bench/window_idle.sh PATH_TO_TASTMOD [SECONDS [DISPLAY [WINDOW OPTIONS...]]]
#   SECONDS  per phase (default 10); DISPLAY the Xvfb screen (default 1280x1024); the window
#   options (default --scale 1) go to the program, e.g. 1366x768 --fullscreen for a projector.
# Needs: Xvfb, xdotool (Debian: xvfb xdotool).
set -u

tastmod=${1:?usage: window_idle.sh PATH_TO_TASTMOD [SECONDS [DISPLAY [WINDOW OPTIONS...]]]}
seconds=${2:-10}
display_size=${3:-1280x1024}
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
    command -v "$tool" >/dev/null || { echo "window_idle: $tool not found"; exit 1; }
done
start_xvfb "$display_size" || { echo "window_idle: could not start Xvfb"; exit 1; }

"$tastmod" "${options[@]}" --mute >/dev/null 2>&1 &
app_pid=$!
win=$(find_window)
[ -n "$win" ] || { echo "window_idle: no window"; exit 1; }
sleep 2

menu=$(cpu_percent "$seconds")
xdotool windowfocus --sync "$win"
xdotool key F1
sleep 2
notes=$(cpu_percent "$seconds")

# A fresh program for the page: 1 opens the ASK page, then 8 bits for each signal.
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
"$tastmod" "${options[@]}" --mute >/dev/null 2>&1 &
app_pid=$!
win=$(find_window)
[ -n "$win" ] || { echo "window_idle: no window"; exit 1; }
sleep 2
xdotool windowfocus --sync "$win"
xdotool type --delay 400 1
sleep 2
xdotool type --delay 400 01101001
sleep 4
xdotool type --delay 400 10010110
sleep 6
xdotool keydown Up
sleep 1
held=$(cpu_percent "$seconds")
xdotool keyup Up

echo "window_idle: $display_size, ${options[*]}"
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit ? "ok" : "OVER") }'; }
echo "window_idle: menu (blinking)  $menu % of one core (target <= 3 %)   $(verdict "$menu" 3)"
echo "window_idle: notes (polling)  $notes % of one core (target <= 1.5 %) $(verdict "$notes" 1.5)"
echo "window_idle: cursor up held   $held % of one core (target <= 50 %)  $(verdict "$held" 50)"
