// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's size: at the start the largest 4:3 window that fits the desktop's work area (on a
// 1366 x 768 laptop 968 x 726, not 640 x 480), and never larger than the display, where SDL's
// renderer would keep a buffer of the window's size for nothing. No SDL here, so tests can use it.
namespace tastmod {

struct WindowSize {
    int width = 0, height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The largest size of exactly 4:3 within width x height; at least 160 x 120.
WindowSize largestFourThree(int width, int height);

// `size` made no larger than `most` in either direction.
WindowSize withinDisplay(WindowSize size, WindowSize most);

} // namespace tastmod
