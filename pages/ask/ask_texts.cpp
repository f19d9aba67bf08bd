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
    {460, 388, colDcfPulse, 32, 1, "← PCM-Signal DCF77: "_cp},
    {466, 398, colDcfPulse, 32, 1, " Pulsfolge im 1s-Takt"},
}};

constexpr std::array<KitLine, 4> ookExplanation{{
    {466, 260, colSignalA, 32, 1, " ASK mit Signal A"},
    {460, 270, colSignalA, 32, 1, "← = ON-OFF-Keying"_cp},
    {466, 280, colSignalA, 32, 1, " 0 =   0%-HF-Amplitude"},
    {466, 290, colSignalA, 32, 1, " 1 = 100%-HF-Amplitude"},
}};

constexpr std::array<KitLine, 4> binaryAskExplanation{{
    {466, 335, colSignalB, 32, 1, " Binäre-ASK mit Signal B"_cp},
    {460, 345, colSignalB, 32, 1, "← = PSK-Tastung"_cp},
    {466, 355, colSignalB, 32, 1, " 0 =   0°-HF-Signal"_cp},
    {466, 365, colSignalB, 32, 1, " 1 = 180°-HF-Signal"_cp},
}};

constexpr std::array<KitLine, 4> dcf77Explanation{{
    {460, 415, colSignalC, 32, 1, "← mod. DCF77-Signal: 77,5kHz"_cp},
    {466, 425, colSignalC, 32, 1, " 77,5kHz-Bursts im 1s-Takt:"},
    {466, 435, colSignalC, 32, 1, " 0 = 0,1s -> 25%-Amplitude"},
    {466, 445, colSignalC, 32, 1, " 1 = 0,2s -> 25%-Amplitude"},
}};

} // namespace

void AskPage::captionPcmC() { s.drawKitLines(captionC); }
void AskPage::explainOok() { s.drawKitLines(ookExplanation); }
void AskPage::explainBinaryAsk() { s.drawKitLines(binaryAskExplanation); }
void AskPage::explainDcf77() { s.drawKitLines(dcf77Explanation); }

} // namespace tastmod
