// SPDX-License-Identifier: GPL-3.0-or-later
// The three block circuits of the ASK page, one above the other: on-off keying (a switch in front
// of the carrier generator), binary ASK and the DCF77 modulator (the same modulator figure, 57
// pixels apart). Each signal line runs from its input terminal at x 15 to the output at x 440.
#include "pages/ask/ask_page.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr std::array<PageFramework::Terminal, 6> terminals{{
    {15, 49}, {15, 106}, {15, 163}, {440, 49}, {440, 106}, {440, 163}}};

// Input line, the box with the open switch, the output line with its arrow head at x 247.
constexpr std::string_view ookStart = "BM17,49TA0";
constexpr std::string_view ookFigure =
    "R150U15R30D50L30U35BR15BD20U10TA120NR15TA0BU10R15R50TA335NL7TA25NL7TA0R190";

// Input line, the box split at half height with the two strokes of the modulator, the output line.
constexpr std::string_view binaryAskStart = "BM17,106";
constexpr std::string_view dcf77Start = "BM17,163";
constexpr std::string_view modulatorFigure =
    "R150U15TA333NR32TA0R30D50L30U20NR30TA27NR32TA0U15BR30R50TA335NL7TA25NL7TA0R190";

// The two "≈" signs, 3 pixels apart, are the carrier generator in the lower half of each box.
constexpr std::array<KitLine, 8> ookTexts{{
    {180, 72, colDiagram, KitFont::small, 1, "≈"_cp},
    {180, 75, colDiagram, KitFont::small, 1, "≈"_cp},
    {200, 40, colSignalA, KitFont::small, 1, "0%"},
    {200, 52, colSignalA, KitFont::small, 1, "100%"},
    {20, 40, colSignalA, KitFont::small, 1, TextKey::pcmSignalA},
    {285, 40, colSignalA, KitFont::small, 1, TextKey::askOokName},
    {255, 52, colSignalA, KitFont::small, 1, TextKey::askOokNote1},
    {255, 62, colSignalA, KitFont::small, 1, TextKey::askOokNote2},
}};

constexpr std::array<KitLine, 8> binaryAskTexts{{
    {180, 126, colDiagram, KitFont::small, 1, "≈"_cp},
    {180, 129, colDiagram, KitFont::small, 1, "≈"_cp},
    {200, 97, colSignalB, KitFont::small, 1, "0°"_cp},
    {200, 109, colSignalB, KitFont::small, 1, "180°"_cp},
    {20, 97, colSignalB, KitFont::small, 1, TextKey::pcmSignalB},
    {285, 97, colSignalB, KitFont::small, 1, TextKey::askBinaryName},
    {255, 109, colSignalB, KitFont::small, 1, TextKey::askBinaryNote1},
    {255, 119, colSignalB, KitFont::small, 1, TextKey::askBinaryNote2},
}};

constexpr std::array<KitLine, 9> dcf77Texts{{
    {180, 183, colDiagram, KitFont::small, 1, "≈"_cp},
    {180, 186, colDiagram, KitFont::small, 1, "≈"_cp},
    {200, 154, colSignalC, KitFont::small, 1, "100%"},
    {200, 166, colSignalC, KitFont::small, 1, " 25%"},
    {20, 154, colSignalC, KitFont::small, 1, TextKey::askPcmC},
    {30, 166, colSignalC, KitFont::small, 1, TextKey::askPulseTrain},
    {275, 154, colSignalC, KitFont::small, 1, TextKey::askDcfName},
    {255, 166, colSignalC, KitFont::small, 1, TextKey::askDcfNote1},
    {255, 176, colSignalC, KitFont::small, 1, TextKey::askDcfNote2},
}};

} // namespace

void AskPage::drawAskCircuits()
{
    frame.drawTerminals(terminals);
    // The pen keeps this colour for all three figures.
    sys.drawMacro(s.colourFrom(colDiagram));

    sys.drawMacro(ookStart);
    sys.drawMacro(ookFigure);
    s.drawKitLines(ookTexts);

    sys.drawMacro(binaryAskStart);
    sys.drawMacro(modulatorFigure);
    s.drawKitLines(binaryAskTexts);

    sys.drawMacro(dcf77Start);
    sys.drawMacro(modulatorFigure);
    s.drawKitLines(dcf77Texts);
}

} // namespace tastmod
