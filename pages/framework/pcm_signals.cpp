// SPDX-License-Identifier: GPL-3.0-or-later
// Random PCM signals for the new-signals key: the signal area is wiped and both rows are drawn
// again bit by bit, A before B, from one reseed of the generator; on a page of one signal row A
// alone.
#include "pages/framework/page_framework.h"
#include "shell/screen_layout.h"

namespace tastmod {

using enum ColourRole;

PcmBit bitOfFraction(double fraction)
{
    // A fraction of exactly 0.5 rounds to the even neighbour, 0.
    const auto bitValue = static_cast<float>(roundHalfEven(fraction));
    return {bitValue, numberToText(bitValue)};
}

PcmBit PageFramework::randomBit() { return bitOfFraction(sys.randomFraction()); }

void PageFramework::newRandomSignals()
{
    // Bit rows and curves go; the captions right of x 450 and the time-mark strip below stay.
    layout::fill(sys, signal_area::wipeBox, s.colour(colBackground));
    drawPcmGrid();
    sys.setColours(s.colour(colSignalA));
    setRowA();
    // One reseed per renewal: the bits of B continue the sequence of A.
    sys.reseedFromClock();
    storeRow(s.pcmA);
    if (page().signals != 2)
        return;
    setRowB();
    storeRow(s.pcmB);
}

} // namespace tastmod
