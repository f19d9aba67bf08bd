// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the shell tests look at: the regions of the menu screen and the tones that were played.
#include "support/headless_run.h"

#include <vector>

namespace tastmod::test {

// The lower box of the menu screen, where the colour menu, the notes and the exit question go.
inline constexpr int boxLeft = 1, boxTop = 342, boxRight = 638, boxBottom = 462;

// The default scheme's colours of the menu's texts.
inline constexpr int fg = 8, signalA = 1, signalB = 12;

// One tone as the tunes give it: whole hertz and clock ticks.
struct Note {
    int hz = 0;
    int ticks = 0;
    friend bool operator==(const Note&, const Note&) = default;
};

inline std::vector<Note> notesPlayed(const HeadlessRun& run)
{
    std::vector<Note> notes;
    for (const auto& t : run.backend.toneLog())
        notes.push_back({t.hz, t.ticks});
    return notes;
}

inline const std::vector<Note> exitQuestionNotes{{698, 3}, {440, 3}, {1046, 5}};
inline const std::vector<Note> farewellNotes{{1046, 3}, {440, 3}, {698, 5}};
inline const std::vector<Note> printTuneNotes{{523, 5}, {784, 5}, {523, 5}, {659, 5}};

// Pixels of `colour` in the exit question's line, left of its blinking mark.
inline int questionPixels(const HeadlessRun& run, int colour)
{
    return run.count(50, 438, 550, 455, colour);
}

// Everything in the lower box that is neither colour 0 nor the background colour, leaving out the
// cells where the colour menu (y 390) and the exit question (y 440) blink their marks.
inline int lowerBoxContent(const HeadlessRun& run)
{
    int background = run.program.colour(colBackground) & 15;
    int n = 0;
    for (int y = boxTop; y <= boxBottom; ++y)
        for (int x = boxLeft; x <= boxRight; ++x) {
            bool markCell = x >= 556 && x <= 580 && ((y >= 386 && y <= 406) || (y >= 436 && y <= 456));
            int c = run.pixel(x, y);
            n += !markCell && c != 0 && c != background;
        }
    return n;
}

} // namespace tastmod::test
