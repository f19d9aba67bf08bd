#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window at a classroom pace, under Xvfb:
#   1. at --pace class a curve grows: a second after the last bit of the FSK page its forward
#      channel is partly drawn, and once the curves' six seconds are over the signal area is, pixel
#      for pixel, the headless program's (instant) picture of the same keys;
#   2. Alt+P cycles the pace: the title names the next pace for a second, then is "Tastmod" again;
#      the screen shows nothing of it (the window's notice in its corner goes after 1.5 s).
# Usage: bash window_pace_test.sh PATH_TO_TASTMOD
# Needs: Xvfb, xdotool, xwd, ImageMagick (Debian: xvfb xdotool x11-apps imagemagick).
set -u

tastmod=${1:?usage: window_pace_test.sh PATH_TO_TASTMOD}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/window/xvfb.sh
. "$here/xvfb.sh"
work=$(mktemp -d)

clean_up_on_exit "$work"

for tool in Xvfb xdotool xwd convert compare; do
    command -v "$tool" >/dev/null || die "$tool not found (Debian packages: xvfb xdotool x11-apps imagemagick)"
done
start_xvfb 1280x1024 2>"$work/xvfb.log" || die "could not start Xvfb ($(cat "$work/xvfb.log"))"

shot() { xwd -silent -id "$win" -out "$work/shot.xwd" && convert "xwd:$work/shot.xwd" "$1"; }
# Pixels that differ between two pictures in the box WxH+X+Y.
difference() {
    convert "$1" -crop "$3" +repage "$work/a.png" && convert "$2" -crop "$3" +repage "$work/b.png" &&
        compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1
}
# Pixels of the forward channel's curve, in its band y 265..289, x 15..447, in the colour of
# signal A (that of the block of bit 2, a 1).
curve_pixels() {
    convert "$1" -crop 433x25+15+265 +repage -fill black +opaque "$colour_a" -fill white -opaque "$colour_a" \
        -format '%[fx:round(mean*w*h)]' info:
}

bits=0110100110010110
# The reference: the headless program, instant, with the same keys.
"$tastmod" --headless --keys "2 wait:1 $bits wait:12" --screenshot "$work/instant.png" ||
    die "no headless screenshot"
colour_a=$(convert "$work/instant.png" -format '%[pixel:p{96,237}]' info:)

"$tastmod" --scale 1 --mute --pace class >"$work/tastmod.log" 2>&1 &
app_pid=$!
win=$(find_window)
[ -n "$win" ] || die "no window named Tastmod within 15 s ($(cat "$work/tastmod.log"))"
sleep 1
xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers 2
sleep 1
# One bit every 0.3 s (xdotool waits half its delay after the key goes down, half after it goes
# up): the entry takes each within its 0.22 s cycle, so the last bit is drawn within a quarter of
# a second of its key.
xdotool type --clearmodifiers --delay 600 "$bits"
sleep 1.2
# A busy machine may deliver the keys or start the curve late: the first shot that shows any of
# the curve (one every few tenths of a second for a few seconds) must show only part of it.
full=$(curve_pixels "$work/instant.png")
for try in 1 2 3 4 5 6 7 8 9 10; do
    shot "$work/growing.png" || die "no screenshot while the curve grows"
    part=$(curve_pixels "$work/growing.png")
    [ "${part:-0}" -gt 0 ] 2>/dev/null && break
    sleep 0.3
done
sleep 7
shot "$work/done.png" || die "no screenshot after the curves"

if [ "${part:-0}" -gt 0 ] 2>/dev/null && [ "$part" -lt $((full * 2 / 3)) ]; then
    pass "a second after the last bit the curve is partly drawn ($part of $full pixels, shot $try)"
else
    fail "a second after the last bit the curve has ${part:-no} of $full pixels (shot $try)"
fi
left=$(difference "$work/done.png" "$work/instant.png" 450x223+0+218)
if [ "${left:-1}" = 0 ]; then
    pass "after the curves' time the signal area is the instant picture"
else
    fail "after the curves' time the signal area differs from the instant picture in ${left:-?} pixels"
fi

# Alt+P: class is followed by slow ("langsam"); the title says so for a second.
shot "$work/before-shortcut.png"
xdotool key --clearmodifiers alt+p
sleep 0.3
title=$(xdotool getwindowname "$win")
[ "$title" = "Tastmod - Tempo: langsam" ] && pass "Alt+P names the next pace in the title: $title" ||
    fail "Alt+P: the title is \"$title\""
shot "$work/after-shortcut.png"
# The window shows a notice in its lower right corner for 1.5 s; the screen above it is as it was.
same=$(difference "$work/before-shortcut.png" "$work/after-shortcut.png" 640x440+0+0)
[ "${same:-1}" = 0 ] && pass "the shortcut leaves the screen as it was" ||
    fail "the shortcut changed ${same:-?} pixels of the screen"
sleep 1.2
title=$(xdotool getwindowname "$win")
[ "$title" = Tastmod ] && pass "a second later the title is Tastmod again" || fail "the title stays \"$title\""
grep -qx 'pace = slow' "$XDG_CONFIG_HOME/tastmod/settings" 2>/dev/null &&
    pass "the pace chosen with Alt+P is kept for the next start" ||
    fail "the settings file does not hold the pace chosen: $(cat "$XDG_CONFIG_HOME/tastmod/settings" 2>&1)"
sleep 0.8
shot "$work/notice-gone.png"
same=$(difference "$work/before-shortcut.png" "$work/notice-gone.png" 640x462+0+0)
[ "${same:-1}" = 0 ] && pass "once the notice has gone the window is as it was" ||
    fail "after the notice ${same:-?} pixels of the window differ"

kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=

if [ "$failures" -eq 0 ]; then
    echo "PASS: window pace test"
    exit 0
fi
echo "FAIL: window pace test, $failures check(s) failed"
exit 1
