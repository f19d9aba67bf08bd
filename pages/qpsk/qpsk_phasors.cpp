// SPDX-License-Identifier: GPL-3.0-or-later
// The phasor diagram of the QPSK page, all phasors from the origin (553,100): the 0° and 180° of
// the I branch (signal A), the 90° and 270° of the Q branch (signal B), each 50 pixels, and the
// four QPSK phases, 71 pixels, whose tips are the corners of the square that the tips of the
// branch phasors span. Each phasor is the pen's arrow string with two 7-pixel strokes at +-15°.
#include "pages/qpsk/qpsk_page.h"
#include "pages/qpsk/qpsk_phases.h"

#include <array>
#include <optional>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr std::string_view origin = "BM553,100";

struct BranchPhasor {
    std::optional<ColourRole> colour;   // none: the pen keeps the colour of the phasor before
    std::string_view arrow;
};

constexpr std::array<BranchPhasor, 4> branchPhasors{{
    {colSignalA, "TA0R50TA15NL7TA345NL7"},
    {std::nullopt, "TA180R50TA165NL7TA195NL7"},
    {colSignalB, "TA90R50TA75NL7TA105NL7"},
    {std::nullopt, "TA270R50TA285NL7TA255NL7"},
}};

// The bits that give each phasor, beside its tip.
constexpr std::array<KitLine, 24> phasorLabels{{
    {606, 91, colSignalA, KitFont::small, 1, "A=0"},
    {606, 99, colSignalA, KitFont::small, 1, " 0°"_cp},
    {475, 91, colSignalA, KitFont::small, 1, "A=1"},
    {475, 99, colSignalA, KitFont::small, 1, "180°"_cp},
    {545, 34, colSignalB, KitFont::small, 1, "B=0"},
    {545, 42, colSignalB, KitFont::small, 1, "90°"_cp},
    {545, 153, colSignalB, KitFont::small, 1, "B=1"},
    {545, 161, colSignalB, KitFont::small, 1, "270°"_cp},
    {606, 38, colSignalB, KitFont::small, 1, "B=0"},
    {606, 46, qpsk::phase45.colour, KitFont::small, 1, "45°"_cp},
    {606, 55, colSignalA, KitFont::small, 1, "A=0"},
    {475, 38, colSignalB, KitFont::small, 1, "B=0"},
    {475, 46, qpsk::phase135.colour, KitFont::small, 1, "135°"_cp},
    {475, 55, colSignalA, KitFont::small, 1, "A=1"},
    {475, 140, colSignalB, KitFont::small, 1, "B=1"},
    {475, 148, qpsk::phase225.colour, KitFont::small, 1, "225°"_cp},
    {475, 156, colSignalA, KitFont::small, 1, "A=1"},
    {606, 140, colSignalB, KitFont::small, 1, "B=1"},
    {606, 148, qpsk::phase315.colour, KitFont::small, 1, "315°"_cp},
    {606, 156, colSignalA, KitFont::small, 1, "A=0"},
    {543, 52, colForeground, KitFont::letters, 1, "Q"},
    {590, 102, colForeground, KitFont::letters, 1, "I"},
    {465, 180, colForeground, KitFont::small, 1, TextKey::qpskPhasorName1},
    {510, 190, colForeground, KitFont::small, 1, TextKey::qpskPhasorName2},
}};

} // namespace

void QpskPage::drawQpskPhasors()
{
    for (const BranchPhasor& p : branchPhasors) {
        sys.drawMacro(origin);
        if (p.colour)
            sys.drawMacro(s.colourFrom(*p.colour));
        sys.drawMacro(p.arrow);
    }
    for (const qpsk::Phase& p : qpsk::phases) {
        sys.drawMacro(origin);
        sys.drawMacro(s.colourFrom(p.colour));
        sys.drawMacro(p.phasor);
    }
    s.drawKitLines(phasorLabels);
}

} // namespace tastmod
