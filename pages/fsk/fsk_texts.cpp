// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the FSK page: the note on continuous-phase FSK under the circuit, the V.23
// frequency table in the upper right quadrant, and the captions beside the two curves. The blanks
// inside the table's texts line its columns up, together with x values that differ by a pixel or
// more from row to row; both are kept exactly as the table was first laid out.
#include "pages/fsk/fsk_page.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

// The third line keeps its two trailing blanks.
constexpr std::array<KitLine, 4> cpfskNote{{
    {15, 160, colForeground, KitFont::small, 1, TextKey::fskNote1},
    {15, 170, colForeground, KitFont::small, 1, TextKey::fskNote2},
    {15, 180, colForeground, KitFont::small, 1, TextKey::fskNote3},
    {15, 190, colForeground, KitFont::small, 1, TextKey::fskNote4},
}};

// In the place and font of the section label "Zeigerbilder:" of the other pages.
constexpr KitLine v23Heading{462, 18, colForeground, KitFont::letters, 1, TextKey::fskTableHeading};

constexpr std::array<KitLine, 13> v23Rows{{
    {472, 42, colSignalA, KitFont::small, 1, TextKey::fskTableForward},
    {472, 54, colSignalA, KitFont::small, 1, "  600 Bit/s     0 = 1300Hz"},
    {473, 65, colSignalA, KitFont::small, 1, "                  1 = 1700Hz"},
    {472, 76, colSignalA, KitFont::small, 1, " 1200 Bit/s     0 = 1300Hz"},
    {473, 87, colSignalA, KitFont::small, 1, "                  1 = 2100Hz"},
    {472, 111, colSignalB, KitFont::small, 1, TextKey::fskTableBack1},
    {472, 122, colSignalB, KitFont::small, 1, TextKey::fskTableBack2},
    {477, 133, colSignalB, KitFont::small, 1, "                 0 =  390Hz"},
    {478, 144, colSignalB, KitFont::small, 1, "                 1 =  450Hz"},
    {465, 161, colForeground, KitFont::small, 1, "CCITT: Committée Consultative"_cp},
    {465, 171, colForeground, KitFont::small, 1, "        International "},
    {465, 181, colForeground, KitFont::small, 1, "        Telephonique et"},
    {465, 191, colForeground, KitFont::small, 1, "        Telegraphique"},
}};

// Each caption begins with the left arrow, pointing at the curve it names.
constexpr std::array<KitLine, 2> forwardCaption{{
    {460, 266, colSignalA, KitFont::small, 1, TextKey::fskCaptionA1},
    {460, 276, colSignalA, KitFont::small, 1, TextKey::fskCaptionA2},
}};

constexpr std::array<KitLine, 2> backCaption{{
    {460, 341, colSignalB, KitFont::small, 1, TextKey::fskCaptionB1},
    {460, 351, colSignalB, KitFont::small, 1, TextKey::fskCaptionB2},
}};

} // namespace

void FskPage::explainCpfsk() { s.drawKitLines(cpfskNote); }

void FskPage::drawV23Table()
{
    s.drawKitLine(v23Heading);
    s.drawKitLines(v23Rows);
}

void FskPage::explainFskA() { s.drawKitLines(forwardCaption); }
void FskPage::explainFskB() { s.drawKitLines(backCaption); }

} // namespace tastmod
