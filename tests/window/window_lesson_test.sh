#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window ready for a lesson, under Xvfb:
#   1. --scheme black at the start shows, pixel for pixel, the menu that choosing "f" in the colour
#      menu shows (the blinking prompt aside);
#   2. a scheme chosen in the colour menu is the next start's scheme, kept in the settings file;
#   3. a damaged settings file is ignored with one line, and the window starts in the default;
#   4. Alt+S writes the screen as `figure --scale 4` does into the pictures folder, never over a file;
#   5. its notice shows in the window's corner and goes after 1.5 s, and is never in the picture;
#   6. the first window on a 1366 x 768 desktop is the largest 4:3 fit, 968 x 726;
#   7. resized far beyond the display, the window is put back within it, and after shrinking
#      it keeps no large memory;
#   8. fast Alt+Enter chords under a window manager never reach the program as Enter (which would
#      open the exit question).
# Usage: bash window_lesson_test.sh PATH_TO_TASTMOD
# Needs: Xvfb, xdotool, xwd, ImageMagick, openbox (Debian: xvfb xdotool x11-apps imagemagick openbox).
set -u

tastmod=${1:?usage: window_lesson_test.sh PATH_TO_TASTMOD}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/window/xvfb.sh
. "$here/xvfb.sh"
work=$(mktemp -d)

clean_up_on_exit "$work"

for tool in Xvfb xdotool xwd convert compare identify openbox; do
    command -v "$tool" >/dev/null || die "$tool not found (Debian packages: xvfb xdotool x11-apps imagemagick openbox)"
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

# --- On a laptop's display ---------------------------------------------------------------------
stop_xvfb
start_xvfb 1366x768 2>"$work/xvfb.log" || die "could not start Xvfb at 1366x768 ($(cat "$work/xvfb.log"))"
rm -f "$settings"
mkdir -p "$work/home"
"$tastmod" --mute >"$work/tastmod.log" 2>&1 &
app_pid=$!
win=$(find_window) || die "no window within 15 s ($(cat "$work/tastmod.log"))"
geometry=$(wait_for_geometry "$win" 968x726)
[ "$geometry" = 968x726 ] && pass "the first window on 1366 x 768 is the largest 4:3 fit, 968 x 726" ||
    fail "the first window on 1366 x 768 is $geometry, not 968x726"
stop_window

# --- Alt+S and its notice -----------------------------------------------------------------------
HOME=$work/home "$tastmod" --scale 1 --mute >"$work/tastmod.log" 2>&1 &
app_pid=$!
win=$(find_window) || die "no window within 15 s ($(cat "$work/tastmod.log"))"
xdotool windowfocus --sync "$win" 2>/dev/null
wait_for_menu || die "the window shows no menu within 10 s"
xdotool key --clearmodifiers F1
sleep 1
shot "$work/notes.png"
xdotool key --clearmodifiers alt+s
sleep 0.4
shot "$work/notice.png"
xdotool key --clearmodifiers alt+s
sleep 2
shot "$work/gone.png"
"$tastmod" figure notes --scale 4 -o "$work/figure.png" || fail "figure notes failed"
mapfile -t saved < <(find "$work/home" -maxdepth 1 -name 'tastmod-*.png' | sort)
if [ "${#saved[@]}" = 2 ] && [[ ${saved[0]##*/} =~ ^tastmod-[0-9]{8}-[0-9]{6}(-2)?\.png$ ]] &&
    cmp -s "${saved[0]}" "${saved[1]}"; then
    pass "Alt+S twice: two pictures, ${saved[0]##*/} and ${saved[1]##*/}, none overwritten"
else
    fail "Alt+S twice gave: ${saved[*]:-nothing} ($(cat "$work/tastmod.log"))"
fi
# The notes leave the menu's prompt in one of its two marks; the figure shows one of them.
for delay in 0.3 0.5; do
    "$tastmod" --headless --keys "wait:$delay F1 wait:1" --screenshot "$work/notes-$delay.png"
    convert "$work/notes-$delay.png" -scale 400% "$work/notes-$delay-4x.png"
done
same_picture=
if [ -n "${saved[0]:-}" ]; then
    if cmp -s "${saved[0]}" "$work/figure.png"; then
        same_picture="byte for byte"
    elif [ "$(identify -format '%w %h %x %y %U' "${saved[0]}")" = "$(identify -format '%w %h %x %y %U' "$work/figure.png")" ]; then
        for delay in 0.3 0.5; do
            [ "$(compare -metric AE "${saved[0]}" "$work/notes-$delay-4x.png" null: 2>&1 | cut -d' ' -f1)" = 0 ] &&
                same_picture="the figure's size and resolution, the screen's pixels (the prompt's other mark)"
        done
    fi
fi
[ -n "$same_picture" ] && pass "Alt+S writes what figure --scale 4 writes: $same_picture" ||
    fail "Alt+S: ${saved[0]:-no file} differs from figure --scale 4"
corner=$(convert "$work/notes.png" "$work/notice.png" -compose difference -composite -crop 320x40+320+440 +repage \
    -threshold 0 -format '%[fx:mean*w*h]' info:)
elsewhere=$(convert "$work/notes.png" "$work/notice.png" -compose difference -composite -crop 640x440+0+0 +repage \
    -threshold 0 -format '%[fx:mean*w*h]' info:)
gone=$(compare -metric AE "$work/notes.png" "$work/gone.png" null: 2>&1 | cut -d' ' -f1)
if [ "${corner%.*}" -gt 100 ] && [ "${elsewhere%.*}" = 0 ] && [ "$gone" = 0 ]; then
    pass "the notice shows in the corner ($corner pixels) and is gone after 1.5 s"
else
    fail "the notice: ${corner:-?} pixels in the corner, ${elsewhere:-?} elsewhere, ${gone:-?} after 2 s"
fi
if grep -q "Gespeichert\|not saved" "$work/tastmod.log"; then
    fail "Alt+S said more than its notice: $(cat "$work/tastmod.log")"
fi
stop_window

# --- Far beyond the display, and back ------------------------------------------------------------
"$tastmod" --mute >"$work/tastmod.log" 2>&1 &
app_pid=$!
win=$(find_window) || die "no window within 15 s ($(cat "$work/tastmod.log"))"
wait_for_menu || die "the window shows no menu within 10 s"
xdotool windowsize "$win" 10000 10000
sleep 1.5
big=$(xdotool getwindowgeometry "$win" | grep -o 'Geometry: [0-9x]*' | cut -d' ' -f2)
xdotool windowsize "$win" 968 726
sleep 1.5
rss=$(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$app_pid/status")
# AddressSanitizer keeps freed memory in quarantine: its builds have no memory bound.
most=150
nm -D "$(readlink "/proc/$app_pid/exe")" 2>/dev/null | grep -q __asan_init && most=100000
if [ "${big%x*}" -le 1366 ] && [ "${big#*x}" -le 768 ] && [ "${rss:-999}" -lt "$most" ]; then
    pass "resized to 10000 x 10000 the window stays within the display ($big); back at 968 x 726 it holds $rss MB"
else
    fail "resized to 10000 x 10000 the window became $big; back at 968 x 726 it holds ${rss:-?} MB"
fi
stop_window

# --- Fast Alt+Enter chords, under a window manager ----------------------------------------------
# A window manager makes the full screen and moves the keyboard's focus with it; SDL then lets go
# of the keys held and presses those still down again, without the Alt: the Enters that leaked so
# opened the exit question, and ended the program.
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1
"$tastmod" --scale 1 --mute >"$work/tastmod.log" 2>&1 &
app_pid=$!
win=$(find_window) || die "no window within 15 s ($(cat "$work/tastmod.log"))"
xdotool windowfocus --sync "$win" 2>/dev/null
wait_for_menu || die "the window shows no menu within 10 s"
chords=()
for _ in $(seq 40); do chords+=(alt+Return); done
xdotool key --clearmodifiers --delay 15 "${chords[@]}"
sleep 2
# Chords this fast may leave the window in either state. What counts: the program runs, and shows
# no exit question, whose text is the only light red (signal B's colour) of the menu screen.
xwd -silent -root -out "$work/root.xwd" && convert "xwd:$work/root.xwd" "$work/after-chords.png"
red=$(convert "$work/after-chords.png" -fill black +opaque '#FF5555' -fill white -opaque '#FF5555' \
    -format '%[fx:mean*w*h]' info:)
"$tastmod" --headless --keys "Enter wait:1" --screenshot "$work/question.png"
question=$(convert "$work/question.png" -fill black +opaque '#FF5555' -fill white -opaque '#FF5555' \
    -format '%[fx:mean*w*h]' info:)
if kill -0 "$app_pid" 2>/dev/null && [ "${red%.*}" = 0 ] && [ "${question%.*}" -gt 100 ]; then
    pass "40 Alt+Enter chords 15 ms apart under a window manager: still the menu, no Enter reached the program"
else
    fail "after 40 fast Alt+Enter chords: ${red:-?} pixels of the exit question's colour, or the program ended"
fi
stop_window
kill "$wm_pid" 2>/dev/null
wait "$wm_pid" 2>/dev/null

exit $((failures > 0))
