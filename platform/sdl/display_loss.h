// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the X server goes away under the window (it stops, or its connection breaks), Xlib calls
// its I/O error handler and, by default, prints two lines of its own and ends the program. After
// this call the program says so in one line and ends with status 1 instead.
namespace tastmod {

// Call once SDL video has started (Xlib is loaded then), before the window opens, so a display
// lost while the window is being made is reported the same way. Does nothing when the display is
// not X.
void reportDisplayLossInOneLine();

} // namespace tastmod
