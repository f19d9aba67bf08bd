// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/alt_chords.h"

#include <SDL_keyboard.h>

#include <array>

namespace tastmod {
namespace {

// Sorts the window's Alt chords from keys meant for the program by looking each key-down up in a
// small table and checking its modifiers. A chord leaves its key and time behind, and Alt events
// leave theirs; later key-downs and text are compared with these to swallow strays. All times
// passed in must come from one clock.
struct Chord {
    SDL_Keycode keycode;
    bool eitherAlt;   // false: the left Alt only
    WindowChord chord;
    char letter;      // the text the key types, 0 for none
};

constexpr std::array<Chord, 5> chords{{
    {SDLK_RETURN, true, WindowChord::FullScreen, 0},
    {SDLK_KP_ENTER, true, WindowChord::FullScreen, 0},
    {SDLK_p, false, WindowChord::Pace, 'p'},
    {SDLK_s, false, WindowChord::Save, 's'},
    {SDLK_t, false, WindowChord::Sound, 't'},
}};

const Chord* chordKey(std::int32_t keycode)
{
    for (const Chord& c : chords)
        if (c.keycode == keycode)
            return &c;
    return nullptr;
}

bool isEnter(std::int32_t keycode) { return keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER; }
bool isAlt(std::int32_t keycode) { return keycode == SDLK_LALT || keycode == SDLK_RALT; }

} // namespace

WindowChord AltChords::keyDown(std::int32_t keycode, std::uint16_t modifiers, bool repeat, double now,
                               bool& swallowed)
{
    swallowed = false;
    if (isAlt(keycode)) {
        lastAltAt_ = now;
        return WindowChord::None;
    }
    const Chord* chord = chordKey(keycode);
    if (!chord)
        return WindowChord::None;
    const bool alt = (modifiers & (chord->eitherAlt ? KMOD_ALT : KMOD_LALT)) != 0;
    // With Ctrl or GUI also held it is no chord, but the guards below still apply.
    if (alt && !(modifiers & (KMOD_CTRL | KMOD_GUI))) {
        swallowed = true;
        // Both Enter keys are stored as SDLK_RETURN, so either one matches the guard afterwards.
        lastChordKey_ = isEnter(keycode) ? SDLK_RETURN : keycode;
        lastChordAt_ = now;
        if (isEnter(keycode))
            enterHeldFromChord_ = true;
        return chord->chord;
    }
    const std::int32_t key = isEnter(keycode) ? SDLK_RETURN : keycode;
    const bool afterChord = key == lastChordKey_ && now - lastChordAt_ < guardSeconds;
    const bool afterAlt = isEnter(keycode) && now - lastAltAt_ < guardSeconds;
    // Repeats can outlast guardSeconds, so this flag holds until Enter's key-up.
    const bool heldFromChord = isEnter(keycode) && enterHeldFromChord_ && repeat;
    swallowed = afterChord || afterAlt || heldFromChord;
    return WindowChord::None;
}

void AltChords::keyUp(std::int32_t keycode, double now)
{
    if (isAlt(keycode))
        lastAltAt_ = now;
    else if (isEnter(keycode))
        enterHeldFromChord_ = false;
}

bool AltChords::textSwallowed(std::string_view utf8, double now) const
{
    if (utf8.size() != 1 || now - lastChordAt_ >= guardSeconds)
        return false;
    const Chord* chord = chordKey(lastChordKey_);
    const char c = utf8[0];
    // Shift or Caps Lock may give the capital: 's' - 'a' + 'A' is 'S'. Enter's letter 0 matches no
    // text.
    return chord && chord->letter != 0 && (c == chord->letter || c == chord->letter - 'a' + 'A');
}

} // namespace tastmod
