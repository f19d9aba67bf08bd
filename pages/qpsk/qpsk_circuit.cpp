// SPDX-License-Identifier: GPL-3.0-or-later
// The QPSK modulator in the upper left quadrant: the I branch on y 52 and the Q branch on y 152,
// each with its phase-keying stage (a 30 x 30 square from x 210 with the two strokes of a
// modulator), between them the crystal oscillator with its 0°/90° splitter (180..240, 87..117), and
// the adder (325..355, 87..117) whose output runs to the arrowhead at x 445 on y 102.
#include "pages/qpsk/qpsk_page.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr std::array<KitLine, 16> circuitTexts{{
    {5, 40, colSignalA, KitFont::small, 1, TextKey::qpskInputL3},
    {5, 58, colSignalA, KitFont::small, 1, TextKey::qpskInputL1},
    {5, 68, colSignalA, KitFont::small, 1, TextKey::qpskInputL2},
    {5, 132, colSignalB, KitFont::small, 1, TextKey::qpskInputR1},
    {5, 141, colSignalB, KitFont::small, 1, TextKey::qpskInputR2},
    {5, 157, colSignalB, KitFont::small, 1, TextKey::qpskInputR3},
    {277, 42, colForeground, KitFont::small, 1, TextKey::qpskKeyingI},
    {245, 42, colSignalA, KitFont::small, 1, "0°"_cp},
    {245, 57, colSignalA, KitFont::small, 1, "180°"_cp},
    {277, 157, colForeground, KitFont::small, 1, TextKey::qpskKeyingQ},
    {245, 142, colSignalB, KitFont::small, 1, "90°"_cp},
    {245, 157, colSignalB, KitFont::small, 1, "270°"_cp},
    {360, 91, colHighlight, KitFont::small, 1, TextKey::qpskModulation},
    {62, 98, colDiagram, KitFont::small, 1, TextKey::qpskOscillator},
    {214, 91, colSignalA, KitFont::small, 1, "0°"_cp},
    {221, 108, colSignalB, KitFont::small, 1, "90°"_cp},
}};

constexpr std::array<PageFramework::Terminal, 2> terminals{{{18, 52}, {18, 152}}};

// One pen path: each figure starts where the one before it ended, with its angle.
constexpr std::array<std::string_view, 5> figures{{
    // To the I input.
    "BM20,52TA0",
    // I branch: input line, keying stage, output line down to the adder, the adder's upper right
    // edge, the output line with its arrowhead.
    "R190U15TA333NR32TA0R30D30L30TA27NR32TA0U15BR30R100D35R15D15R90TA345NL7TA15NL7TA0",
    // The rest of the adder, the Q output line up from the keying stage, the stage, the Q input.
    "BL90D15L30U30R15BD30D35L100U15L30TA333NR32TA0D30TA27NR32TA0R30U15BL30L190",
    // Oscillator and splitter, the splitter's diagonal and its two outputs.
    "BU35BR160R30NU30R15ND20R15U30NG30L15NU20L45D30",
    // The quartz crystal left of the oscillator: leads, plates and the crystal between them.
    "BU7L17U3NR10NL10BU10NL10NR10U3R17BD5BL9L16D6R16U6",
}};

// Two "≈" one above the other are the oscillator's sine; "+" is the adder's sign.
constexpr std::array<KitLine, 3> symbols{{
    {192, 97, colDiagram, KitFont::small, 1, "≈"_cp},
    {192, 100, colDiagram, KitFont::small, 1, "≈"_cp},
    {338, 96, colDiagram, KitFont::symbols, 1, "+"},
}};

constexpr std::array<KitLine, 4> abbreviations{{
    {5, 170, colForeground, KitFont::small, 1, "ADR = Astra Digital Radio"},
    {5, 180, colForeground, KitFont::small, 1, "DAB = Digital Audio Broadcasting"},
    {225, 180, colForeground, KitFont::small, 1, TextKey::qpskNicam},
    {5, 190, colForeground, KitFont::small, 1, TextKey::qpskWlan},
}};

} // namespace

void QpskPage::drawQpskCircuit()
{
    s.drawKitLines(circuitTexts);
    frame.drawTerminals(terminals);
    sys.drawMacro(s.colourFrom(colDiagram));
    for (std::string_view figure : figures)
        sys.drawMacro(figure);
    sys.setColours(s.colour(colDiagram));
    s.drawKitLines(symbols);
    s.drawKitLines(abbreviations);
}

} // namespace tastmod
