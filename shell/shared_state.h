// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rooms of the program really share: the colour roles, the PCM signals, the bit-row cursor
// and the oscillogram state that the curves of more than one page read. What one room alone uses
// lives in that room (the shell, the page framework, each page), private to it; what one of its
// steps hands to the next goes as an argument or a result. Procedures work on this state because
// the pictures rely on it: the pen, the bit-row cursor and the carrier phase carry over from one
// procedure to the next. It lives in an object, so a test makes a fresh program on a fresh
// platform and runs it in-process.
#include "language/texts.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "shell/colour_schemes.h"

#include <array>
#include <span>
#include <string_view>

namespace tastmod {

using namespace tastmod::literals;

// The drawing state of the bit row being drawn. `cellX` is also the left edge of the current cell
// of the oscillograms.
struct BitRowCursor {
    float cellX = 0;
    float highY = 0;
    float lowY = 0;
    float labelX = 0;
    float labelY = 0;
    int colRow = 0;   // the row's colour: its 0 and 1 bits and its blinking prompt mark alike
};

// The oscillogram drawing state that the curves of several pages read; each page keeps its own
// further values.
struct OscillogramState {
    float carrierAmplitude = 0;
    float carrierPhase = 0;
};

// What the pictures of a page draw. An exercise leaves out the bits (the rows keep their empty
// cells) or the curves (the oscillograms keep their zero lines); everything else is drawn as ever.
struct PictureParts {
    bool bits = true;
    bool curves = true;
    friend bool operator==(const PictureParts&, const PictureParts&) = default;
};

// A PCM signal: bits 1 to 8 (index 0 unused), each 0 or 1.
using PcmSignal = std::array<float, 9>;

// Thrown to continue at the start of the main menu, abandoning whatever was running.
struct MenuJump {};
[[noreturn]] inline void goToMenu() { throw MenuJump{}; }

// A text of a picture: place, colour role (read when drawn), font, spacing, and the text, in the
// run's language or the same in all.
struct KitLine {
    int x = 0;
    int y = 0;
    ColourRole colour = ColourRole::colForeground;
    KitFont font = KitFont::small;
    int spacing = 1;
    Text text = std::string_view{};
};

struct SharedState : BitRowCursor, OscillogramState {
    explicit SharedState(Platform& platform, const Language& language = defaultLanguage)
        : sys(platform), language(language), texts(*language.texts)
    {
    }
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    Platform& sys;
    const Language& language;   // chosen for the run
    const TextTable& texts;     // the language's texts, as code page 437 bytes
    ColourScheme scheme;   // the colour roles, set by the colour menu
    // pi in single precision: every carrier is computed with exactly this value.
    static constexpr float pi = 3.1415927f;
    PcmSignal pcmA{};
    PcmSignal pcmB{};
    PcmSignal pcmC{};      // the ASK page's third signal, made by the framework's row C
    PictureParts pictureParts;   // set before the start; the whole picture unless an exercise

    // A text as the run's language has it.
    std::string_view text(Text t) const { return t.in(texts); }
    // The colour a role holds now.
    int colour(ColourRole role) const { return scheme[role]; }
    // The pen's "C=": the pen takes the colour the role holds when the command is drawn.
    PenColourFrom colourFrom(ColourRole role) const { return tastmod::colourFrom(scheme.at(role)); }

    // Draws each line of a table with kitText, colours read from the roles now.
    void drawKitLines(std::span<const KitLine> lines);
    void drawKitLine(const KitLine& line) { drawKitLines({&line, 1}); }
};

} // namespace tastmod
