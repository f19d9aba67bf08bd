#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window ready for a lesson, under Xvfb:
#   1. --scheme black at the start shows, pixel for pixel, the menu that choosing "f" in the colour
#      menu shows (the blinking prompt aside);
#   2. a scheme chosen in the colour menu is the next start's scheme, kept in the settings file;
#   3. a damaged settings file is ignored with one line, and the window starts in the default.
# Usage: bash window_lesson_test.sh PATH_TO_TASTMOD
# Needs: Xvfb, xdotool, xwd, ImageMagick (Debian: xvfb xdotool x11-apps imagemagick).
set -u

tastmod=${1:?usage: window_lesson_test.sh PATH_TO_TASTMOD}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/window/xvfb.sh
. "$here/xvfb.sh"
failures=0
work=$(mktemp -d)

clean_up_on_exit "$work"

pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
die() { echo "FAIL: $*"; exit 1; }

for tool in Xvfb xdotool xwd convert compare; do
    command -v "$tool" >/dev/null || die "$tool not found (Debian packages: xvfb xdotool x11-apps imagemagick)"
done
start_xvfb 1280x1024 2>"$work/xvfb.log" || die "could not start Xvfb ($(cat "$work/xvfb.log"))"
settings=$XDG_CONFIG_HOME/tastmod/settings

shot() { xwd -silent -id "$win" -out "$work/shot.xwd" && convert "xwd:$work/shot.xwd" "$1"; }
# Pixels that differ between two screens, the menu's blinking prompt (row 9, column 71) left out.
screen_difference() {
    convert "$1" -fill black -draw 'rectangle 560,128 567,143' "$work/a.png" &&
        convert "$2" -fill black -draw 'rectangle 560,128 567,143' "$work/b.png" &&
        compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1
}
# Starts the window with the given options; sets win, or fails the test.
start_window() {
    "$tastmod" --scale 1 --mute "$@" >"$work/tastmod.log" 2>&1 &
    app_pid=$!
    win=$(find_window) || die "no window named Tastmod within 15 s ($(cat "$work/tastmod.log"))"
    xdotool windowfocus --sync "$win" 2>/dev/null
}
# Waits until the window shows the menu (more than a few colours), then a second more.
wait_for_menu() {
    for _ in $(seq 50); do
        shot "$work/up.png" && [ "$(convert "$work/up.png" -format %k info:)" -gt 2 ] && { sleep 1; return 0; }
        sleep 0.2
    done
    return 1
}
stop_window() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

# --- A scheme at the start ----------------------------------------------------------------------
"$tastmod" --headless --keys wait:1 --screenshot "$work/default.png" || die "the headless menu failed"
start_window --scheme black
wait_for_menu || die "the window shows no menu within 10 s"
shot "$work/started.png"
stop_window
[ -e "$settings" ] && fail "--scheme wrote the settings file; only a choice in the window does"

start_window
wait_for_menu || die "the window shows no menu within 10 s"
xdotool key --clearmodifiers f
sleep 1
xdotool key --clearmodifiers f
sleep 1.5
shot "$work/chosen.png"
stop_window
difference=$(screen_difference "$work/started.png" "$work/chosen.png")
apart=$(screen_difference "$work/started.png" "$work/default.png")
if [ "$difference" = 0 ] && [ "${apart:-0}" -gt 100000 ]; then
    pass "--scheme black equals the colour menu's f, pixel for pixel"
else
    fail "--scheme black and the colour menu's f differ in ${difference:-?} pixels"
fi
if grep -qx 'scheme = black' "$settings" 2>/dev/null; then
    pass "the colour menu's choice is kept in the settings file"
else
    fail "the settings file does not hold the chosen scheme: $(cat "$settings" 2>&1)"
fi

# --- The next start remembers -------------------------------------------------------------------
start_window
wait_for_menu || die "the window shows no menu within 10 s"
shot "$work/next.png"
stop_window
difference=$(screen_difference "$work/next.png" "$work/chosen.png")
if [ "$difference" = 0 ]; then
    pass "the next start is in the scheme chosen last"
else
    fail "the next start differs from the scheme chosen last in ${difference:-?} pixels"
fi

# --- A damaged settings file --------------------------------------------------------------------
printf 'scheme black\npace = class\n' >"$settings"
start_window
wait_for_menu || die "the window shows no menu within 10 s"
shot "$work/damaged.png"
stop_window
difference=$(screen_difference "$work/damaged.png" "$work/default.png")
lines=$(grep -c . "$work/tastmod.log")
if [ "$difference" = 0 ] && [ "$lines" = 1 ] && grep -q "ignoring the settings" "$work/tastmod.log"; then
    pass "a damaged settings file is ignored with one line"
else
    fail "a damaged settings file: ${difference:-?} pixels off the default menu, log: $(cat "$work/tastmod.log")"
fi

exit $((failures > 0))
