// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of the three bit rows and the explanations beside the three curves of the ASK page.
// A line that starts with the left arrow begins at x 460, every other at x 466, so that the words
// after the arrow line up. The captions of rows A and B are the page framework's.
#include "pages/ask/ask_page.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr std::array<KitLine, 2> captionC{{
    {460, 388, colDcfPulse, KitFont::small, 1, TextKey::askCaptionC1},
    {466, 398, colDcfPulse, KitFont::small, 1, TextKey::askCaptionC2},
}};

constexpr std::array<KitLine, 4> ookExplanation{{
    {466, 260, colSignalA, KitFont::small, 1, TextKey::askOok1},
    {460, 270, colSignalA, KitFont::small, 1, TextKey::askOok2},
    {466, 280, colSignalA, KitFont::small, 1, TextKey::askOok3},
    {466, 290, colSignalA, KitFont::small, 1, TextKey::askOok4},
}};

constexpr std::array<KitLine, 4> binaryAskExplanation{{
    {466, 335, colSignalB, KitFont::small, 1, TextKey::askBinary1},
    {460, 345, colSignalB, KitFont::small, 1, TextKey::askBinary2},
    {466, 355, colSignalB, KitFont::small, 1, TextKey::askBinary3},
    {466, 365, colSignalB, KitFont::small, 1, TextKey::askBinary4},
}};

constexpr std::array<KitLine, 4> dcf77Explanation{{
    {460, 415, colSignalC, KitFont::small, 1, TextKey::askDcf1},
    {466, 425, colSignalC, KitFont::small, 1, TextKey::askDcf2},
    {466, 435, colSignalC, KitFont::small, 1, TextKey::askDcf3},
    {466, 445, colSignalC, KitFont::small, 1, TextKey::askDcf4},
}};

} // namespace

void AskPage::captionPcmC() { s.drawKitLines(captionC); }
void AskPage::explainOok() { s.drawKitLines(ookExplanation); }
void AskPage::explainBinaryAsk() { s.drawKitLines(binaryAskExplanation); }
void AskPage::explainDcf77() { s.drawKitLines(dcf77Explanation); }

} // namespace tastmod
