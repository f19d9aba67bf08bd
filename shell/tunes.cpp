// SPDX-License-Identifier: GPL-3.0-or-later
// The note table and the three tunes. A tone plays the stored frequency rounded to whole hertz,
// an exact half to the even neighbour (C6, 1046.5 Hz, sounds as 1046 Hz).
#include "shell/shell.h"

#include <array>

namespace tastmod {
namespace {

// White keys from A4 to G6, equal temperament, at most two decimals.
constexpr std::array<float, 14> whiteKeysA4ToG6{
    440.0f, 493.88f, 523.25f, 587.33f, 659.26f, 698.46f, 783.99f,
    880.0f, 987.77f, 1046.5f, 1174.7f, 1318.5f, 1396.9f, 1568.0f};

struct Note {
    int index = 0;          // into noteTable
    int durationTicks = 0;
};

constexpr std::array<Note, 4> printTuneNotes{{{3, 5}, {7, 5}, {3, 5}, {5, 5}}};   // C5 G5 C5 E5
constexpr std::array<Note, 3> questionNotes{{{6, 3}, {1, 3}, {10, 5}}};       // F5 A4 C6
constexpr std::array<Note, 3> farewellNotes{{{10, 3}, {1, 3}, {6, 5}}};       // C6 A4 F5

} // namespace

void Shell::fillNoteTable()
{
    for (std::size_t i = 0; i < whiteKeysA4ToG6.size(); ++i)
        noteTable[i + 1] = whiteKeysA4ToG6[i];
}

void Shell::playNote(int index, int ticks)
{
    sys.playTone(roundHalfEven(noteTable[static_cast<std::size_t>(index)]), ticks);
}

void Shell::printTune()
{
    for (const Note& n : printTuneNotes)
        playNote(n.index, n.durationTicks);
}

void Shell::exitQuestionTune()
{
    for (const Note& n : questionNotes)
        playNote(n.index, n.durationTicks);
}

void Shell::farewellTune()
{
    for (const Note& n : farewellNotes)
        playNote(n.index, n.durationTicks);
}

} // namespace tastmod
