// The OOK curve of signal A and the binary ASK curve of signal B. Each bit is one 54-pixel cell of
// a sine carrier with eight periods (6.75 pixels each), set point by point every 0.1 pixel. Every
// cell starts and ends at a zero of the sine, so a change of phase in binary ASK shows as a kink,
// never as a jump. All values are single precision, as the pictures were first computed.
#include "shell/program.h"

#include <cmath>

namespace tastmod {
namespace {

constexpr float ookZeroY = 277;
constexpr float binaryAskZeroY = 352;
constexpr float fullAmplitude = 12;
constexpr float periodPixels = 6.75f;
constexpr float cellWidth = 54;

} // namespace

void Program::drawOokOscillogram()
{
    sys.setColours(colSignalA);
    cellX = 15;
    carrierPeriod = periodPixels;
    carrierPhase = 0;
    for (std::size_t k = 1; k <= 8; ++k) {
        bitValue = pcmA[k];
        carrierAmplitude = bitValue == 0 ? 0 : fullAmplitude;
        ookBitSegment();
    }
}

void Program::drawBinaryAskOscillogram()
{
    sys.setColours(colSignalB);
    cellX = 15;
    carrierAmplitude = fullAmplitude;
    carrierPeriod = periodPixels;
    for (std::size_t k = 1; k <= 8; ++k) {
        bitValue = pcmB[k];
        carrierPhase = bitValue == 0 ? 0 : pi;
        askBitSegment();
    }
}

// t accumulates in single precision: 541 points, the last at t = 53.9997.
void Program::askCarrierCell(float zeroY)
{
    for (float t = 0; t <= cellWidth; t += 0.1f) {
        plotY = zeroY - carrierAmplitude * std::sin(2 * pi * t / carrierPeriod + carrierPhase);
        plotX = t + cellX;
        sys.setPixel(plotX, plotY);
    }
    cellX += cellWidth;
}

void Program::ookBitSegment()
{
    askCarrierCell(ookZeroY);
}

void Program::askBitSegment()
{
    askCarrierCell(binaryAskZeroY);
}

} // namespace tastmod
