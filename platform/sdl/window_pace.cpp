// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_pace.h"

#include <SDL.h>

namespace tastmod {
namespace {

// Moves the pace on at a key press and lends the window title to its name; tick, on the same clock
// as keyDown, gives the title back.
constexpr const char* plainTitle = "Tastmod";
constexpr double nameShownSeconds = 1.0;

} // namespace

std::string paceTitle(const Pace& pace)
{
    return std::string(plainTitle) + " - Tempo: " + pace.label();
}

bool PaceShortcut::keyDown(std::int32_t keycode, std::uint16_t modifiers, bool repeat, Pace& pace,
                           SDL_Window* window, double now)
{
    if (keycode != SDLK_p || !(modifiers & KMOD_LALT) || (modifiers & (KMOD_CTRL | KMOD_GUI)))
        return false;
    if (repeat)
        return true;
    pace = pace.next();
    SDL_SetWindowTitle(window, paceTitle(pace).c_str());
    // A further press moves the end on: after presses at 5.0 and 5.6 the plain title returns at
    // 6.6.
    titleUntil_ = now + nameShownSeconds;
    return true;
}

void PaceShortcut::tick(SDL_Window* window, double now)
{
    if (titleUntil_ < 0 || now < titleUntil_)
        return;
    titleUntil_ = -1;
    SDL_SetWindowTitle(window, plainTitle);
}

} // namespace tastmod
