// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a backend does for the platform: it keeps time, delivers keys, shows the screen and plays
// tones. All drawing happens in portable code on the in-memory Screen; a backend only shows it.
// Backends: headless/ (virtual clock, scripted keys, screenshots) and sdl/ (a real window).
#include "platform/pace.h"
#include "platform/screen_state.h"

#include <cstdint>
#include <functional>
#include <vector>
#include <string>
#include <string_view>

namespace tastmod {

class Screen;

// One key press as the keyboard delivers it: a character (code page 437), or character 0 and the
// PC scan code of an extended key (F1 59 ... F10 68, F11 133, F12 134, Up 72, Down 80, Left 75,
// Right 77, Home 71, End 79, PgUp 73, PgDn 81, Ins 82, Del 83).
struct KeyPress {
    std::uint8_t character = 0;
    std::uint8_t scan = 0;

    bool extended() const { return character == 0; }
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

namespace scan {
inline constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66,
                              F9 = 67, F10 = 68, F11 = 133, F12 = 134, Up = 72, Down = 80, Left = 75,
                              Right = 77, Home = 71, End = 79, PgUp = 73, PgDn = 81, Ins = 82, Del = 83;
}

// Receives key presses from the backend (the platform's keyboard: traps first, then the buffer).
class KeySink {
public:
    virtual ~KeySink() = default;
    virtual void keyPressed(KeyPress key) = 0;
};

// Thrown through the program when the run is over: the program ended, the window was closed, or
// the headless script ran out. `status` is the process exit status.
struct ProgramExit {
    int status = 0;
};

// The sound to listen to now (Alt+T in the window): 16-bit mono samples at `sampleRate`, or none
// when the screen offers nothing to hear. The program sets it once it runs.
using ListeningSound = std::function<std::vector<std::int16_t>(int sampleRate)>;

class Backend {
public:
    virtual ~Backend() = default;

    // Program time: seconds since the program started.
    virtual double now() = 0;
    // Seconds since midnight at which the program started (the clock reads this plus now()).
    virtual double startOfDaySeconds() = 0;

    // Deliver the keys that have arrived by now(). Called often, also while the program draws.
    virtual void pumpInput(KeySink& sink) = 0;
    // Let program time run on to `until` (program seconds), delivering keys as they arrive.
    virtual void waitUntil(double until, KeySink& sink) = 0;
    // The program polls for a key and none is there: wait for input without burning the CPU.
    // Headless: the clock jumps to the next scripted event. Window: sleep until an event or a short timeout.
    virtual void idle(KeySink& sink) = 0;

    // Show the screen; called only when it changed since the last call, before any wait or idle.
    virtual void present(const Screen& screen) = 0;

    // A square-wave tone of `hz` for `ticks` clock ticks, starting at program time `start`
    // (the platform's tone queue has worked out when it starts).
    virtual void playTone(double start, int hz, int ticks) = 0;

    // How often a growing picture is worth showing: paced steps that fall due within this many
    // seconds are drawn together. Headless 0 (every step at its own time, so a screenshot holds
    // exactly the steps due by then); a window once a frame.
    virtual double pictureInterval() { return 0; }

    // The screen now shows `state` (see screen_state.h); told once a change.
    virtual void screenStateChanged(const ScreenState&) {}

    // Where the backend finds the sound to listen to; a backend without sound ignores it.
    virtual void setListeningSound(ListeningSound sound) { (void)sound; }

    // The pace the user chose (instant unless told otherwise); the platform reads it at every
    // paced step, so a backend may change it while the program runs.
    Pace& pace() { return pace_; }

    // The colour scheme the program starts in, by its name (white, full, black, print,
    // print-inverse); empty or no scheme's name: the program's own first scheme.
    std::string& startScheme() { return startScheme_; }
    // The user chose the scheme `name` in the colour menu; a window keeps it for its next start.
    virtual void schemeChosen(std::string_view /*name*/) {}

private:
    Pace pace_;
    std::string startScheme_;
};

} // namespace tastmod
