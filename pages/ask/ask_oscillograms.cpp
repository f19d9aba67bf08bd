// SPDX-License-Identifier: GPL-3.0-or-later
// The OOK curve of signal A and the binary ASK curve of signal B. Each bit is one 54-pixel cell of
// a sine carrier with eight periods (6.75 pixels each). Every cell starts and ends at a zero of
// the sine, so a change of phase in binary ASK shows as a kink, never as a jump.
#include "pages/ask/ask_page.h"

namespace tastmod {

using enum ColourRole;

namespace {

constexpr float ookZeroY = signal_area::curveZeroA;
constexpr float binaryAskZeroY = signal_area::curveZeroB;
constexpr float fullAmplitude = 12;

} // namespace

void AskPage::drawOokOscillogram()
{
    sys.setColours(s.colour(colSignalA));
    s.carrierPhase = 0;
    frame.forEachCell(s.pcmA, [this](float bit) {
        s.carrierAmplitude = bit == 0 ? 0 : fullAmplitude;
        ookBitSegment();
    });
}

void AskPage::drawBinaryAskOscillogram()
{
    sys.setColours(s.colour(colSignalB));
    s.carrierAmplitude = fullAmplitude;
    frame.forEachCell(s.pcmB, [this](float bit) {
        s.carrierPhase = bit == 0 ? 0 : s.pi;
        askBitSegment();
    });
}

void AskPage::ookBitSegment()
{
    frame.carrierCell(ookZeroY, s.carrierAmplitude, carrierPeriod, s.carrierPhase);
}

void AskPage::askBitSegment()
{
    frame.carrierCell(binaryAskZeroY, s.carrierAmplitude, carrierPeriod, s.carrierPhase);
}

} // namespace tastmod
