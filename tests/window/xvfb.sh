#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A virtual X display of our own, for the window test and the window benchmark. Source this file,
# then:
#   start_xvfb [WIDTHxHEIGHT]   starts Xvfb (default 1280x1024, 24-bit) and exports DISPLAY;
#                               returns 1, with the server's messages on standard error, when it
#                               does not come up within 10 s. It also exports XDG_CONFIG_HOME, a
#                               fresh folder, so the window keeps its settings there, never in
#                               the user's own (removed again at the exit)
#   stop_xvfb                   ends it (also safe when none runs)
#   clean_up_on_exit [WORK]     when the script exits or is interrupted: ends the program whose
#                               process id is in app_pid (if any), the server, and removes WORK
#   find_window [SECONDS]       prints the id of the program's window "Tastmod" once it is there to
#                               stay (default: wait up to 15 s); returns 1 when none comes
#   wait_for_geometry ID WxH    waits up to 10 s for the window to reach that size; prints the
#                               size it has at the end
#   pass TEXT, fail TEXT        a test's check said as PASS or FAIL (fail counts into failures);
#   die TEXT                    a failure that ends the test at once
# Xvfb picks a free display number itself and writes it to a file, so two runs never meet. There is
# no window manager on it. It does not reset when its last client goes (-noreset): a program started
# just after another one ended would otherwise meet the reset and find no display.
# Needs: Xvfb, xdotool (Debian: xvfb xdotool).
xvfb_pid=
app_pid=
failures=0
xvfb_work=
xvfb_config=

pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
die() { echo "FAIL: $*"; exit 1; }

start_xvfb() {
    local size=${1:-1280x1024} numberfile log number
    if [ -z "$xvfb_config" ]; then
        xvfb_config=$(mktemp -d)
        export XDG_CONFIG_HOME=$xvfb_config
    fi
    numberfile=$(mktemp)
    log=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" 3>"$numberfile" >"$log" 2>&1 &
    xvfb_pid=$!
    unset DISPLAY
    for _ in $(seq 100); do
        number=$(cat "$numberfile" 2>/dev/null)
        if [ -n "$number" ] && DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
            export DISPLAY=":$number"
            break
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$numberfile"
    if [ -z "${DISPLAY:-}" ]; then
        cat "$log" >&2
        rm -f "$log"
        stop_xvfb
        return 1
    fi
    rm -f "$log"
}

stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    xvfb_pid=
}

clean_up_on_exit() {
    xvfb_work=${1:-}
    trap _xvfb_clean_up EXIT
    trap 'exit 130' INT TERM
}

# SDL may make its X window anew when it changes renderers (OpenGL tried, then software), so the
# id is the one that stays the same for 0.3 s. A search that meets a window as it is destroyed
# fails with an X error; it is simply asked again.
find_window() {
    local id last= deadline=$((SECONDS + ${1:-15}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        id=$(xdotool search --name '^Tastmod$' 2>/dev/null | tail -n 1)
        [ -n "$id" ] && [ "$id" = "$last" ] && { echo "$id"; return 0; }
        last=$id
        sleep 0.3
    done
    return 1
}

# Without a window manager the program moves and sizes its window itself, after it is mapped; on
# a loaded machine that may take a while.
wait_for_geometry() {
    local size deadline=$((SECONDS + 10))
    while :; do
        size=$(xdotool getwindowgeometry "$1" 2>/dev/null | grep -o 'Geometry: [0-9x]*' | cut -d' ' -f2)
        [ "$size" = "$2" ] || [ "$SECONDS" -ge "$deadline" ] && break
        sleep 0.2
    done
    echo "$size"
}

_xvfb_clean_up() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    stop_xvfb
    [ -n "$xvfb_config" ] && rm -rf "$xvfb_config"
    [ -n "$xvfb_work" ] && rm -rf "$xvfb_work"
}
