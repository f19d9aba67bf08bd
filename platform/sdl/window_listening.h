// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's listening shortcut: Alt+T (left Alt, as for the window's other shortcuts) plays the
// sound the program offers now (on a finished page its signals, slowly) through the window's
// audio, and a second Alt+T stops it. Elsewhere it does nothing; it never reaches the program as a
// key, never changes the screen and never waits. The title says "Ton" while the sound plays.
#include "platform/backend.h"

#include <cstdint>

struct SDL_Window;

namespace tastmod {

class ToneOutput;

inline constexpr const char* listeningTitle = "Tastmod - Ton";

class ListeningShortcut {
public:
    // Takes the key-down event if it is the shortcut (a held key does nothing more); true then.
    // `tones` is null when the window is muted.
    bool keyDown(std::int32_t keycode, std::uint16_t modifiers, bool repeat, ToneOutput* tones,
                 const ListeningSound& sound, SDL_Window* window);
    // Puts the plain title back once the sound has ended.
    void tick(ToneOutput* tones, SDL_Window* window);
    bool playing() const { return playing_; }

private:
    bool playing_ = false;
};

} // namespace tastmod
