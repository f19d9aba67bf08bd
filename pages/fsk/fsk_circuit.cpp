// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit of the FSK page: subscriber 1 sends signal A on the forward channel (y 47) through
// its VCO to subscriber 2, who answers with signal B on the back channel (y 137) through a VCO of
// its own. Each VCO is a 30 x 30 square with a triangle pointing the way its channel runs; the two
// dotted lines bound the transmission path between the subscribers.
#include "pages/fsk/fsk_page.h"

#include <array>
#include <cstdint>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr std::array<PageFramework::Terminal, 4> terminals{{{15, 47}, {15, 137}, {440, 47}, {440, 137}}};

// Drawn one after the other; each string goes on from where the pen and its angle were left.
//   1: to the forward channel's input, angle 0.
//   2: input line to x 117; the VCO (117,32)-(147,62) with its two strokes from the left corners
//      to the middle of the right side; the line on to x 437 with an arrow head at x 227.
//   3: down to the back channel's input at (437,137); line to x 337; the VCO (307,122)-(337,152)
//      with its strokes from the right corners; the line on to x 17 with an arrow head at x 222.
constexpr std::array<std::string_view, 3> figures{{
    "BM17,47TA0",
    "R100U15TA333NR32TA0R30D30L30TA27NR32TA0U15BR30R80TA335NL7TA25NL7TA0R210",
    "BD90L100U15TA207NR32TA0L30D30R30TA153NR32TA0U15BL30L85TA155NL7TA205NL7TA0L205",
}};

struct DottedLine {
    int x1, y1, x2, y2;
};

// Every other pixel.
constexpr std::uint16_t dotted = 0xAAAA;
constexpr std::array<DottedLine, 2> pathBounds{{{195, 30, 195, 154}, {260, 20, 260, 154}}};

constexpr std::array<KitLine, 15> circuitTexts{{
    {25, 37, colSignalA, KitFont::small, 1, TextKey::pcmSignalA},
    {5, 52, colSignalA, KitFont::small, 1, TextKey::fskForwardChannel},
    {119, 44, colDiagram, KitFont::small, 1, "VCO"},
    {150, 37, colSignalA, KitFont::small, 1, "1300Hz"},
    {150, 52, colSignalA, KitFont::small, 1, "2100Hz"},
    {77, 90, colForeground, KitFont::small, 1, TextKey::fskStation1},
    {310, 90, colForeground, KitFont::small, 1, TextKey::fskStation2},
    {212, 80, colForeground, KitFont::small, 1, TextKey::fskLine1},
    {200, 90, colForeground, KitFont::small, 1, TextKey::fskLine2},
    {212, 100, colForeground, KitFont::small, 1, TextKey::fskLine3},
    {360, 127, colSignalB, KitFont::small, 1, TextKey::pcmSignalB},
    {340, 142, colSignalB, KitFont::small, 1, TextKey::fskBackChannel},
    {317, 134, colDiagram, KitFont::small, 1, "VCO"},
    {272, 127, colSignalB, KitFont::small, 1, "390Hz"},
    {272, 142, colSignalB, KitFont::small, 1, "450Hz"},
}};

} // namespace

void FskPage::drawFskCircuit()
{
    frame.drawTerminals(terminals);
    // The pen keeps this colour for all three strings.
    sys.drawMacro(s.colourFrom(colDiagram));
    for (std::string_view figure : figures)
        sys.drawMacro(figure);
    for (const DottedLine& d : pathBounds)
        sys.drawLine(d.x1, d.y1, d.x2, d.y2, s.colour(colDiagram), dotted);
    s.drawKitLines(circuitTexts);
}

} // namespace tastmod
