// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's pace shortcut: Alt+P (left Alt, as for the window's other shortcuts; AltGr types as
// usual) moves on to the next pace of the cycle, instant, fast, class, slow, at once, also in the
// middle of a curve, and shows the pace's name in the window's title for a second. The screen is
// the program's and shows nothing of it.
#include "platform/pace.h"

#include <cstdint>
#include <string>

struct SDL_Window;

namespace tastmod {

// The window title while the pace's name is shown: "Tastmod - Tempo: Unterricht". Plain ASCII:
// SDL 2.26 leaves an X11 window's UTF-8 title (_NET_WM_NAME) unchanged for some other characters..
std::string paceTitle(const Pace& pace);

class PaceShortcut {
public:
    // Takes the key-down event if it is the shortcut (a held key does not cycle on); true then.
    bool keyDown(std::int32_t keycode, std::uint16_t modifiers, bool repeat, Pace& pace, SDL_Window* window,
                 double now);
    // Puts the plain title back once the name has been shown for a second.
    void tick(SDL_Window* window, double now);

private:
    double titleUntil_ = -1;
};

} // namespace tastmod
