#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Listening in the window, under Xvfb with SDL's disk audio driver (the device's output goes into
# a file):
#   1. Alt+T on a finished FSK page plays the samples `tastmod sound fsk --slow` writes for the
#      page's signals; the title says "Ton" while it plays and "Tastmod" after; the screen shows
#      nothing of it, and the page is still there (no "t" reached the program);
#   2. a second Alt+T stops the sound at once;
#   3. on the menu Alt+T does nothing; with --mute it plays nothing.
# Usage: bash window_sound_test.sh PATH_TO_TASTMOD
# Needs: Xvfb, xdotool, xwd, ImageMagick, python3 (Debian: xvfb xdotool x11-apps imagemagick python3).
set -u

tastmod=${1:?usage: window_sound_test.sh PATH_TO_TASTMOD}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/window/xvfb.sh
. "$here/xvfb.sh"
work=$(mktemp -d)

clean_up_on_exit "$work"

for tool in Xvfb xdotool xwd convert compare python3; do
    command -v "$tool" >/dev/null || die "$tool not found (Debian packages: xvfb xdotool x11-apps imagemagick python3)"
done
start_xvfb 1280x1024 2>"$work/xvfb.log" || die "could not start Xvfb ($(cat "$work/xvfb.log"))"

shot() { xwd -silent -id "$win" -out "$work/shot.xwd" && convert "xwd:$work/shot.xwd" "$1"; }
# Pixels that differ above the bottom bar (where the page's key symbol blinks), or above the
# window's notice in the corner while it shows.
difference() {
    local crop=${3:-640x462+0+0}
    convert "$1" -crop "$crop" +repage "$work/a.png" && convert "$2" -crop "$crop" +repage "$work/b.png" &&
        compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1
}
# The title is the expected one within `within` seconds (default 1; a loaded machine may be late).
title_is() {   # expected title, what[, within]
    local title tries=$(( ${3:-1} * 20 ))
    title=$(xdotool getwindowname "$win")
    while [ "$title" != "$1" ] && [ "$tries" -gt 0 ]; do
        sleep 0.05
        tries=$((tries - 1))
        title=$(xdotool getwindowname "$win")
    done
    [ "$title" = "$1" ] && pass "$2: the title is \"$title\"" || fail "$2: the title is \"$title\", not \"$1\""
}
# Types both signals on the page just opened and waits until the page is finished: two shots
# 0.7 s apart that are the same above the bottom bar (the entry draws a bit every 0.24 s or so,
# then the curves at once), within 30 s. The shot is left in $1.
type_signals_and_wait() {
    xdotool type --clearmodifiers --delay 100 "$a$b"
    sleep 4
    shot "$1" || die "no screenshot of the page"
    local tries=40
    while [ "$tries" -gt 0 ]; do
        sleep 0.7
        shot "$work/next.png" || die "no screenshot of the page"
        [ "$(difference "$1" "$work/next.png" 640x446+0+0)" = 0 ] && return 0
        mv "$work/next.png" "$1"
        tries=$((tries - 1))
    done
    die "the page was still changing after 30 s"
}
# Starts the window with its audio going into $work/$1.raw; further arguments go to tastmod.
start_window() {
    local raw=$1
    shift
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$raw.raw" "$tastmod" --scale 1 "$@" >"$work/tastmod.log" 2>&1 &
    app_pid=$!
    win=$(find_window)
    [ -n "$win" ] || die "no window named Tastmod within 15 s ($(cat "$work/tastmod.log"))"
    sleep 1
    xdotool windowfocus --sync "$win"
}
stop_window() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

a=10110010 b=01101100
"$tastmod" sound fsk --slow --signals "$a,$b" -o "$work/slow.wav" || die "no sound file"

# --- 1 and 2: the FSK page ------------------------------------------------------------------------
start_window played
xdotool key --clearmodifiers 2
sleep 1
type_signals_and_wait "$work/page.png"
xdotool key --clearmodifiers alt+t
title_is "Tastmod - Ton" "while the sound plays"
shot "$work/playing.png"
same=$(difference "$work/page.png" "$work/playing.png" 640x446+0+0)
[ "${same:-1}" = 0 ] && pass "the sound leaves the screen as it was" || fail "the sound changed ${same:-?} pixels"
# The notice of Alt+T shows for 1.5 s.
sleep 1.6
title_is Tastmod "after the sound (1.2 s)" 3
shot "$work/after.png"
same=$(difference "$work/page.png" "$work/after.png")
[ "${same:-1}" = 0 ] && pass "the page is still there: no t reached the program" ||
    fail "after Alt+T the screen differs from the page in ${same:-?} pixels"
xdotool key --clearmodifiers alt+t
title_is "Tastmod - Ton" "playing again"
sleep 0.3
xdotool key --clearmodifiers alt+t
title_is Tastmod "a second Alt+T"
sleep 1.5
stop_window

python3 - "$work/slow.wav" "$work/played.raw" <<'EOF' && pass "the device played the slow sound whole once, and the second time stopped early" || fail "the device's output is not the slow sound"
import sys
wav = open(sys.argv[1], "rb").read()
played = open(sys.argv[2], "rb").read()
body = wav[44 + 960:len(wav) - 960]          # without the 10 ms of silence at each end
first = played.find(body)
if first < 0:
    sys.exit("the whole sound is not in the output (%d bytes of output)" % len(played))
rest = played[first + len(body):]
if rest.find(body) >= 0:
    sys.exit("the stopped sound was played whole")
# The stopped sound began: its first 0.1 s are there.
if rest.find(body[:9600]) < 0:
    sys.exit("the second sound did not start")
EOF

# --- 3: the menu, and --mute -----------------------------------------------------------------------
start_window menu
shot "$work/menu.png"
xdotool key --clearmodifiers alt+t
sleep 0.3
title_is Tastmod "Alt+T on the menu"
stop_window
python3 - "$work/menu.raw" <<'EOF' && pass "on the menu Alt+T plays nothing" || fail "on the menu Alt+T played a sound"
import sys
raw = open(sys.argv[1], "rb").read()
sys.exit(0 if raw.count(0) == len(raw) else 1)
EOF

start_window muted --mute
xdotool key --clearmodifiers 2
sleep 1
type_signals_and_wait "$work/muted-page.png"
xdotool key --clearmodifiers alt+t
sleep 0.3
title_is Tastmod "Alt+T with --mute"
shot "$work/muted-after.png"
same=$(difference "$work/muted-page.png" "$work/muted-after.png")
[ "${same:-1}" = 0 ] && pass "with --mute the page stays" || fail "with --mute Alt+T changed ${same:-?} pixels"
stop_window
[ ! -s "$work/muted.raw" ] && pass "with --mute nothing reaches the audio device" || fail "with --mute the device played"

if [ "$failures" -eq 0 ]; then
    echo "PASS: window sound test"
    exit 0
fi
echo "FAIL: window sound test, $failures check(s) failed"
exit 1
