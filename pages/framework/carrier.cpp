// The carrier loop of every oscillogram: a sine set point by point every 0.1 pixel, all values in
// single precision, as the pictures were first computed.
#include "pages/framework/page_framework.h"

#include <cmath>

namespace tastmod {

void PageFramework::plotCarrier(float tFrom, float tTo, float zeroY, float amplitude, float period, float phase,
                                float extraPhase, std::optional<int> colour)
{
    // The points of a run are set together: a cell has 541, a run never more.
    constexpr std::size_t mostPoints = 600;
    Platform::PlotPoint points[mostPoints];
    std::size_t count = 0;
    for (float t = tFrom; t <= tTo && count < mostPoints; t += signal_area::sampleStep) {
        s.plotY = zeroY - amplitude * std::sin(2 * s.pi * t / period + phase + extraPhase);
        s.plotX = t + s.cellX;
        points[count++] = {s.plotX, s.plotY};
    }
    // An exercise that leaves out the curves runs the same loop and sets no point.
    if (s.pictureParts.curves)
        sys.setPixels(points, count, colour ? *colour : sys.foregroundColour());
}

void PageFramework::carrierCell(float zeroY, float amplitude, float period, float phase, float extraPhase,
                                std::optional<int> colour)
{
    plotCarrier(0, signal_area::cellWidth, zeroY, amplitude, period, phase, extraPhase, colour);
    s.cellX += signal_area::cellWidth;
}

} // namespace tastmod
