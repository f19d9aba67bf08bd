// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's Alt chords: Alt+Enter (full screen; either Alt), and with the left Alt (AltGr types
// as usual) Alt+P (pace), Alt+S (save the picture) and Alt+T (sound). A chord is the window's
// alone: neither it nor a plain key that belongs to it ever reaches the program, however fast it
// is typed. Under a window manager a full-screen change moves the keyboard's focus, and SDL then
// sends key-ups for the keys held and key-downs again for those still down, without the Alt that
// is still held: so an Enter or chord letter in the moments after a chord, or right after an Alt
// event, or one that repeats while held from a chord, belongs to the chord.
#include <cstdint>
#include <string_view>

namespace tastmod {

enum class WindowChord { None, FullScreen, Pace, Save, Sound };

class AltChords {
public:
    static constexpr double guardSeconds = 0.3;

    // A key-down event: the chord it is, if any. `swallowed` says whether the key must not reach
    // the program (a chord, or a plain key that belongs to one).
    WindowChord keyDown(std::int32_t keycode, std::uint16_t modifiers, bool repeat, double now, bool& swallowed);
    void keyUp(std::int32_t keycode, double now);
    // Whether the text of a text event belongs to a chord just made (Alt+S typing an "s").
    bool textSwallowed(std::string_view utf8, double now) const;

private:
    std::int32_t lastChordKey_ = 0;
    double lastChordAt_ = -1e9;
    double lastAltAt_ = -1e9;
    bool enterHeldFromChord_ = false;
};

} // namespace tastmod
