#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end test of the window backend under Xvfb:
#   1. the window "Tastmod" opens at 640 x 480 (--scale 1) and shows the menu;
#   2. a key typed into it ("f", the colour menu) changes the lower box (y 342..462);
#   3. closing the window as a window manager does (WM_DELETE_WINDOW) ends the program with status 0;
#   4. without a display the program prints one line naming --headless and exits with status 1;
#   5. --scale 16 on a 1280 x 1024 display opens the window at 1280 x 960 (factor 2) and says so;
#   6. the picture fits the window: at a whole factor (1280 x 960) it is exactly nearest neighbour;
#      resized to 1000 x 700 and again to 700 x 900 the window fits it anew, sharp, on black;
#   7. in full screen on a 1366 x 768 and a 1024 x 768 display, with no window manager, the window
#      covers the display and the picture is the 4:3 fit; Alt+Enter gives the window back its size;
#   8. --scaling whole in full screen on 1366 x 768 shows today's picture: factor 1, centred.
# The pictures are checked by picture_check.py against the headless general notes (F1).
# Usage: bash window_test.sh PATH_TO_TASTMOD
# Needs: Xvfb, xdotool, xwd, ImageMagick (convert, compare), python3 (Debian: xvfb xdotool x11-apps
# imagemagick python3).
set -u

tastmod=${1:?usage: window_test.sh PATH_TO_TASTMOD}
work=$(mktemp -d)

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/window/xvfb.sh
. "$here/xvfb.sh"

clean_up_on_exit "$work"

for tool in Xvfb xdotool xwd convert compare python3; do
    command -v "$tool" >/dev/null || die "$tool not found (Debian packages: xvfb xdotool x11-apps imagemagick python3)"
done
[ -x "$tastmod" ] || die "$tastmod is not an executable"

# --- No display ---------------------------------------------------------------------------------
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$tastmod" --mute 2>&1)
status=$?
lines=$(printf '%s\n' "$out" | grep -c .)
if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [[ $out == *--headless* ]]; then
    pass "without a display: one line naming --headless, status 1"
else
    fail "without a display: status $status, output: $out"
fi

# --- A display of our own -----------------------------------------------------------------------
start_xvfb 1280x1024 2>"$work/xvfb.log" || die "could not start Xvfb ($(cat "$work/xvfb.log"))"

# The window's picture as PNG.
shot() {
    xwd -silent -id "$win" -out "$work/shot.xwd" && convert "xwd:$work/shot.xwd" "$1"
}
# How many pixels differ between two pictures in the lower box.
lower_box_difference() {
    convert "$1" -crop 640x121+0+342 +repage "$work/box1.png" &&
        convert "$2" -crop 640x121+0+342 +repage "$work/box2.png" &&
        compare -metric AE "$work/box1.png" "$work/box2.png" null: 2>&1 | cut -d' ' -f1
}
# Sends WM_DELETE_WINDOW, as a window manager does when the window's close button is clicked.
close_window() {
    python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 16)]

d = x.XOpenDisplay(None)
if not d:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
e = ClientMessage()
e.type = 33  # ClientMessage
e.window = window
e.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.format = 32
e.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, window, 0, 0, ctypes.byref(e))
x.XFlush(d)
x.XCloseDisplay(d)
EOF
}

# --- The window ---------------------------------------------------------------------------------
"$tastmod" --scale 1 --mute >"$work/tastmod.log" 2>&1 &
app_pid=$!
win=$(find_window)
[ -n "$win" ] || die "no window named Tastmod within 15 s ($(cat "$work/tastmod.log"))"
geometry=$(xdotool getwindowgeometry "$win" | grep -o 'Geometry: [0-9x]*')
if [ "$geometry" = "Geometry: 640x480" ]; then
    pass "window Tastmod is 640 x 480 at --scale 1"
else
    fail "window size: $geometry, expected 640x480"
fi

# The menu is up once the picture has more than a few colours.
menu_up=
for _ in $(seq 50); do
    if shot "$work/before.png" && [ "$(convert "$work/before.png" -format %k info:)" -gt 2 ]; then
        menu_up=yes
        break
    fi
    sleep 0.2
done
[ -n "$menu_up" ] || die "the window shows no menu within 10 s"
pass "the window shows the menu"

# The menu acts on a key at the end of its 0.4 s cycle; a second later the colour menu is drawn.
xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers f
sleep 1
shot "$work/after.png" || die "no screenshot after the key"
changed=$(lower_box_difference "$work/before.png" "$work/after.png")
if [ "${changed:-0}" -gt 200 ] 2>/dev/null; then
    pass "key f changed the lower box ($changed pixels)"
else
    fail "key f left the lower box as it was (difference: ${changed:-none})"
fi

# Closing the window ends the program at once, with status 0.
close_window "$win" || fail "could not send WM_DELETE_WINDOW"
status=
for _ in $(seq 50); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        wait "$app_pid"
        status=$?
        break
    fi
    sleep 0.1
done
if [ -z "$status" ]; then
    fail "the program still runs 5 s after its window was closed"
elif [ "$status" -eq 0 ]; then
    pass "closing the window ends the program with status 0"
else
    fail "closing the window: status $status ($(cat "$work/tastmod.log"))"
fi
[ -n "$status" ] && app_pid=

# --- A scale too large for the display --------------------------------------------------------
# 16 times would be 10240 x 7680; the largest factor that fits 1280 x 1024 with its title bar is 2.
"$tastmod" --scale 16 --mute >"$work/big.log" 2>&1 &
app_pid=$!
win=$(find_window)
if [ -z "$win" ]; then
    fail "--scale 16: no window within 15 s ($(cat "$work/big.log"))"
else
    geometry=$(xdotool getwindowgeometry "$win" | grep -o 'Geometry: [0-9x]*')
    if [ "$geometry" = "Geometry: 1280x960" ]; then
        pass "--scale 16 is reduced to 2 on a 1280 x 1024 display"
    else
        fail "--scale 16: window $geometry, expected 1280x960"
    fi
    close_window "$win"
    for _ in $(seq 50); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
    if [ "$(grep -c . "$work/big.log")" -eq 1 ] && grep -q -- '--scale 2' "$work/big.log"; then
        pass "--scale 16 reduced: one line says so"
    else
        fail "--scale 16 reduced: expected one line naming --scale 2, got: $(cat "$work/big.log")"
    fi
fi

# --- The picture fits the window ---------------------------------------------------------------
# The reference: the headless general notes, a still screen that reaches all four edges. The
# menu's prompt stays as F1 found it, in one of its phases.
for delay in 0 0.3 0.5; do
    "$tastmod" --headless --keys "wait:$delay F1 wait:1" --screenshot "$work/notes-$delay.png" &&
        convert "$work/notes-$delay.png" "$work/notes-$delay.ppm" || die "no headless screenshot of the notes"
done

# Starts the program with the given options and waits for its window ($win).
open_window() {
    "$tastmod" --mute "$@" >"$work/tastmod.log" 2>&1 &
    app_pid=$!
    win=$(find_window)
    [ -n "$win" ] || { fail "$*: no window within 15 s ($(cat "$work/tastmod.log"))"; return 1; }
    sleep 0.5
}
end_window() {
    [ -n "$app_pid" ] || return 0
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}
show_notes() {
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key --clearmodifiers F1
    sleep 1
}
# check_picture sharp|whole WHAT [root]: the window (or the whole display) against the notes; the
# window is given a second and a half to draw after a change.
check_picture() {
    local scaling=$1 what=$2 source=(-id "$win") result
    [ "${3:-}" = root ] && source=(-root)
    for _ in 1 2 3 4; do
        xwd -silent "${source[@]}" -out "$work/shot.xwd" && convert "xwd:$work/shot.xwd" "$work/shot.ppm" &&
            result=$(python3 "$here/picture_check.py" "$scaling" "$work/shot.ppm" "$work"/notes-*.ppm) &&
            { pass "$what: $result"; return 0; }
        sleep 0.5
    done
    cp "$work/shot.ppm" "/tmp/tastmod-window-test-$$.ppm" 2>/dev/null
    fail "$what: $result (kept as /tmp/tastmod-window-test-$$.ppm)"
}

# At a whole factor sharp scaling is nearest neighbour, exactly.
if open_window --scale 2; then
    show_notes
    check_picture sharp "a 1280 x 960 window (factor 2)"
    # A resize fits the picture anew: wider than 4:3, then taller.
    xdotool windowsize "$win" 1000 700
    sleep 0.5
    check_picture sharp "the window resized to 1000 x 700"
    xdotool windowsize "$win" 700 900
    sleep 0.5
    check_picture sharp "the window resized again, to 700 x 900"
fi
end_window
stop_xvfb

# In full screen on displays of a projector's sizes; there is no window manager under Xvfb.
for display in 1366x768 1024x768; do
    start_xvfb "$display" 2>"$work/xvfb.log" || die "could not start Xvfb at $display ($(cat "$work/xvfb.log"))"
    if open_window --fullscreen --scale 1; then
        show_notes
        geometry=$(wait_for_geometry "$win" "$display")
        [ "$geometry" = "$display" ] && pass "full screen on $display: the window covers the display" ||
            fail "full screen on $display: the window is $geometry"
        check_picture sharp "full screen on $display" root
        if [ "$display" = 1366x768 ]; then
            xdotool key --clearmodifiers alt+Return
            geometry=$(wait_for_geometry "$win" 640x480)
            [ "$geometry" = 640x480 ] && pass "Alt+Enter leaves full screen: the window is 640 x 480 again" ||
                fail "Alt+Enter left full screen with a window of $geometry, not 640x480"
            check_picture sharp "the window after full screen"
        fi
    fi
    end_window
    if [ "$display" = 1366x768 ] && open_window --fullscreen --scaling whole; then
        show_notes
        check_picture whole "--scaling whole in full screen on $display" root
    fi
    end_window
    stop_xvfb
done

if [ "$failures" -eq 0 ]; then
    echo "PASS: window test"
    exit 0
fi
echo "FAIL: window test, $failures check(s) failed"
exit 1
