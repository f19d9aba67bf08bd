// SPDX-License-Identifier: GPL-3.0-or-later
// The DCF77 curve of signal C: at the start of every second the carrier drops to 25 % for 0.1 s
// (a 0 bit, a quarter of the 54-pixel second) or 0.2 s (a 1 bit, half of it). Time marks under
// the curve show the first second and the first later second whose bit differs from it.
//
//   y 427        zero line of the curve (amplitude 12, reduced 3)
//   y 431..461   long lines at the start and end of a marked second
//   y 431..441   short line at the end of its reduction; "0,1s"/"0,2s" at y 443, "T=1s" at y 453
#include "pages/ask/ask_page.h"

namespace tastmod {

using enum ColourRole;

namespace {

using signal_area::cellWidth;
using signal_area::firstCellX;

constexpr float zeroY = signal_area::curveZeroDcf77;
constexpr float fullAmplitude = 12;
// A quarter of the full amplitude during the reduction.
constexpr float reducedAmplitude = 3;

} // namespace

void AskPage::drawDcf77Oscillogram()
{
    // The label strip lies below the region that a renewal wipes, so it is cleared here.
    sys.fillBox(15, 441, 450, 462, s.colour(colBackground));
    sys.setColours(s.colour(colSignalC));
    s.carrierAmplitude = fullAmplitude;
    frame.forEachCell(s.pcmC, [this](float bit) { dcfPulseSegment(bit == 0 ? 13.5f : 27.0f); });

    // The time marks measure the curve and name the bits' lengths: an exercise without the
    // curves or without the bits leaves them out too.
    if (!s.pictureParts.curves || !s.pictureParts.bits)
        return;
    const float firstPulseBit = s.pcmC[1];
    const MarkedSecond first = markedSecond(1, firstPulseBit);
    if (firstPulseBit == 0)
        markShortPulse(first);
    else
        markLongPulse(first);

    // The first later second that differs is marked too; all later seconds stay unmarked.
    for (std::size_t k = 2; k <= signal_area::bitsPerRow; ++k) {
        if (s.pcmC[k] == firstPulseBit)
            continue;
        const MarkedSecond later = markedSecond(k, s.pcmC[k]);
        if (s.pcmC[k] == 0)
            markShortPulse(later);
        else
            markLongPulse(later);
        return;
    }
}

AskPage::MarkedSecond AskPage::markedSecond(std::size_t k, float pulseBit)
{
    // The short line stands on the pixel column where the reduction ends: 13 or 27 pixels in.
    const float slotStartX = firstCellX + cellWidth * static_cast<float>(k - 1);
    return {slotStartX, slotStartX + (pulseBit == 0 ? 13.0f : 27.0f), slotStartX + cellWidth};
}

// Both reductions are whole carrier periods (2 or 4), so the amplitude changes at a zero of the
// sine and the curve has no jump. The carrier has no phase here.
void AskPage::dcfPulseSegment(float reductionLength)
{
    frame.plotCarrier(0, reductionLength, zeroY, reducedAmplitude, carrierPeriod, 0);
    frame.plotCarrier(reductionLength, cellWidth, zeroY, s.carrierAmplitude, carrierPeriod, 0);
    s.cellX += cellWidth;
}

// Long lines at the start and end of the marked second, "T=1s" between them, the short line at
// the end of its reduction and the reduction's length.
void AskPage::drawSecondMarks(const MarkedSecond& second, TextKey length)
{
    sys.drawLine(second.slotStartX, 431, second.slotStartX, 461, s.colour(colDiagram));
    sys.drawLine(second.slotEndX, 431, second.slotEndX, 461, s.colour(colDiagram));
    sys.kitTextAt(second.slotStartX + 15, 453, s.colour(colDiagram), KitFont::small, 1, "T=1s");
    sys.drawLine(second.reductionEndX, 431, second.reductionEndX, 441, s.colour(colDiagram));
    sys.kitTextAt(second.slotStartX + 2, 443, s.colour(colDiagram), KitFont::small, 1, s.text(length));
}

void AskPage::markShortPulse(const MarkedSecond& second) { drawSecondMarks(second, TextKey::askShortPulse); }
void AskPage::markLongPulse(const MarkedSecond& second) { drawSecondMarks(second, TextKey::askLongPulse); }

} // namespace tastmod
