// SPDX-License-Identifier: GPL-3.0-or-later
// The phasor diagrams of the ASK page, with their origins at x 553: OOK (a full phasor or none),
// binary ASK (0° and 180°) and DCF77 (full and 25 % amplitude). Every arrow string sets its own
// turn angle, so whatever angle the circuits left does not matter. The zero mark at each origin
// is drawn after the arrows, over their first column.
#include "pages/ask/ask_page.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr std::string_view arrowRight = "TA0R70TA15NL7TA345NL7";
constexpr std::string_view arrowLeft = "TA180R70TA165NL7TA195NL7";
constexpr std::string_view shortArrowRight = "TA0R15TA15NL7TA345NL7";

constexpr std::array<KitLine, 16> phasorLabels{{
    {541, 39, colSignalA, KitFont::small, 1, "A=0"},
    {541, 53, colSignalA, KitFont::small, 1, " 0%"},
    {612, 39, colSignalA, KitFont::small, 1, "A=1"},
    {612, 53, colSignalA, KitFont::small, 1, "100%"},
    {613, 96, colSignalB, KitFont::small, 1, "B=0"},
    {613, 110, colSignalB, KitFont::small, 1, " 0°"_cp},
    {467, 96, colSignalB, KitFont::small, 1, "B=1"},
    {467, 110, colSignalB, KitFont::small, 1, "180°"_cp},
    {613, 151, colSignalC, KitFont::small, 1, "100%"},
    {620, 166, colSignalC, KitFont::small, 1, "0°"_cp},
    {530, 141, colSignalC, KitFont::small, 1, "C=0"},
    {530, 151, colSignalC, KitFont::small, 1, TextKey::askPhasorShortPulse},
    {530, 168, colSignalC, KitFont::small, 1, "C=1"},
    {530, 178, colSignalC, KitFont::small, 1, TextKey::askPhasorLongPulse},
    {595, 130, colSignalC, KitFont::small, 1, TextKey::askRestState1},
    {590, 140, colSignalC, KitFont::small, 1, TextKey::askRestState2},
}};

} // namespace

void AskPage::drawAskPhasors()
{
    sys.drawMacro("BM553,49");
    sys.drawMacro(s.colourFrom(colSignalA));
    sys.drawMacro(arrowRight);
    sys.drawLine(553, 48, 553, 50, s.colour(colDiagram));

    sys.drawMacro("BM553,106");
    sys.drawMacro(s.colourFrom(colSignalB));
    sys.drawMacro(arrowRight);
    sys.drawMacro("BM553,106");
    sys.drawMacro(arrowLeft);
    sys.drawLine(553, 105, 553, 107, s.colour(colDiagram));

    // The reduced amplitude sits two pixels below the full one.
    sys.drawMacro("BM553,162");
    sys.drawMacro(s.colourFrom(colSignalC));
    sys.drawMacro(arrowRight);
    sys.drawMacro("BM553,164");
    sys.drawMacro(shortArrowRight);
    sys.drawLine(553, 161, 553, 165, s.colour(colDiagram));

    s.drawKitLines(phasorLabels);
}

} // namespace tastmod
