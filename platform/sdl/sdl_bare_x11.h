// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Full screen on an X display without a window manager (a kiosk, a bare X session, Xvfb).
struct SDL_Window;

namespace tastmod {

// SDL asks the window manager to make a window full screen and from then on believes the window
// has the display's size. With no window manager nobody does it, and the window keeps its size.
// This does what the window manager would have done: it moves and sizes the window to the display
// in full screen, and back to the size and place SDL has for it outside. Does nothing with a window
// manager, or on other video drivers than X11.
void standInForWindowManager(SDL_Window* window);

} // namespace tastmod
