// The DCF77 curve of signal C: at the start of every second the carrier drops to 25 % for 0.1 s
// (a 0 bit, a quarter of the 54-pixel second) or 0.2 s (a 1 bit, half of it). Time marks under
// the curve show the first second and the first later second whose bit differs from it.
//
//   y 427        zero line of the curve (amplitude 12, reduced 3)
//   y 431..461   long lines at the start and end of a marked second
//   y 431..441   short line at the end of its reduction; "0,1s"/"0,2s" at y 443, "T=1s" at y 453
#include "shell/program.h"

#include <cmath>

namespace tastmod {
namespace {

constexpr float zeroY = 427;
constexpr float cellWidth = 54;
constexpr float firstCellX = 15;

// Long lines at the start and end of the marked second, "T=1s" between them, the short line at
// the end of its reduction and the reduction's length.
void drawSecondMarks(Program& p, std::string_view length)
{
    p.sys.drawLine(p.slotStartX, 431, p.slotStartX, 461, p.colDiagram);
    p.sys.drawLine(p.slotEndX, 431, p.slotEndX, 461, p.colDiagram);
    p.sys.kitText(453, p.slotStartX + 15, p.colDiagram, 32, 1, "T=1s");
    p.sys.drawLine(p.reductionEndX, 431, p.reductionEndX, 441, p.colDiagram);
    p.sys.kitText(443, p.slotStartX + 2, p.colDiagram, 32, 1, length);
}

} // namespace

void Program::drawDcf77Oscillogram()
{
    // The label strip lies below the region that a renewal wipes, so it is cleared here.
    sys.fillBox(15, 441, 450, 462, colBackground);
    sys.setColours(colSignalC);
    cellX = firstCellX;
    carrierPeriod = 6.75f;
    carrierAmplitude = 12;
    reducedAmplitude = 3;
    for (std::size_t k = 1; k <= 8; ++k) {
        bitValue = pcmC[k];
        reductionLength = bitValue == 0 ? 13.5f : 27.0f;
        dcfPulseSegment();
    }

    firstPulseBit = pcmC[1];
    slotStartX = firstCellX;
    slotEndX = firstCellX + cellWidth;
    if (firstPulseBit == 0) {
        reductionEndX = 28;
        markShortPulse();
    } else {
        reductionEndX = 42;
        markLongPulse();
    }

    // The first later second that differs is marked too; all later seconds stay unmarked.
    for (std::size_t k = 2; k <= 8; ++k) {
        if (pcmC[k] == firstPulseBit)
            continue;
        slotStartX = firstCellX + cellWidth * static_cast<float>(k - 1);
        slotEndX = slotStartX + cellWidth;
        if (pcmC[k] == 0) {
            reductionEndX = slotStartX + 13;
            markShortPulse();
        } else {
            reductionEndX = slotStartX + 27;
            markLongPulse();
        }
        return;
    }
}

// Both reductions are whole carrier periods (2 or 4), so the amplitude changes at a zero of the
// sine and the curve has no jump.
void Program::dcfPulseSegment()
{
    for (float t = 0; t <= reductionLength; t += 0.1f) {
        plotY = zeroY - reducedAmplitude * std::sin(2 * pi * t / carrierPeriod);
        plotX = t + cellX;
        sys.setPixel(plotX, plotY);
    }
    for (float t = reductionLength; t <= cellWidth; t += 0.1f) {
        plotY = zeroY - carrierAmplitude * std::sin(2 * pi * t / carrierPeriod);
        plotX = t + cellX;
        sys.setPixel(plotX, plotY);
    }
    cellX += cellWidth;
}

void Program::markShortPulse() { drawSecondMarks(*this, "0,1s"); }
void Program::markLongPulse() { drawSecondMarks(*this, "0,2s"); }

} // namespace tastmod
