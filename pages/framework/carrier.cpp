// SPDX-License-Identifier: GPL-3.0-or-later
// The carrier loop of every oscillogram: a sine set point by point every 0.1 pixel, all values in
// single precision, as the pictures were first computed. The times and sines of a run come from
// CarrierSines, computed once; only the amplitude, zero line and cell position are applied here.
#include "pages/framework/page_framework.h"

namespace tastmod {

void PageFramework::plotCarrier(float tFrom, float tTo, float zeroY, float amplitude, float period, float phase,
                                float extraPhase, std::optional<int> colour)
{
    const CarrierSines::Key sinesKey{s.pi, signal_area::sampleStep, tFrom, tTo, period, phase, extraPhase};
    const CarrierPixels::Key pixelsKey{sinesKey, s.cellX, zeroY, amplitude};
    // An exercise that leaves out the curves works the run out and sets no point.
    const bool curves = s.pictureParts.curves;
    if (auto known = pixels_.find(pixelsKey)) {
        if (curves)
            sys.setPixels(*known, colour ? *colour : sys.foregroundColour());
        return;
    }
    const CarrierSines::Run& run = sines_.run(sinesKey);
    const std::size_t count = run.t.size();
    if (count == 0) {
        if (curves)
            sys.setPixels(nullptr, nullptr, 0, {}, 0);
        return;
    }
    float xs[CarrierSines::mostPoints], ys[CarrierSines::mostPoints];
    const float cellX = s.cellX;
    for (std::size_t i = 0; i < count; ++i) {
        ys[i] = zeroY - amplitude * run.sine[i];
        xs[i] = run.t[i] + cellX;
    }
    // Rounding is monotonic, so the points lie between those made from the first and last t and
    // from the least and greatest sine, whatever the sign of the amplitude. A NaN among the
    // bounds (an infinite amplitude, say) leaves a box that is not on the screen.
    const float y1 = zeroY - amplitude * run.lowSine, y2 = zeroY - amplitude * run.highSine;
    const Screen::RunBox box = y1 <= y2 ? Screen::RunBox{xs[0], y1, xs[count - 1], y2}
                                        : Screen::RunBox{xs[0], y2, xs[count - 1], y1};
    const int foreground = colour ? *colour : sys.foregroundColour();
    std::uint32_t at[CarrierSines::mostPoints];
    if (Screen::runIndices(xs, ys, count, box, at)) {
        const Screen::IndexRun known = pixels_.add(pixelsKey, at, count, roundHalfEven(box.top), roundHalfEven(box.bottom));
        if (curves)
            sys.setPixels(known, foreground);
    } else if (curves) {
        sys.setPixels(xs, ys, count, box, foreground);   // partly off the screen: checked point by point
    }
}

void PageFramework::carrierCell(float zeroY, float amplitude, float period, float phase, float extraPhase,
                                std::optional<int> colour)
{
    plotCarrier(0, signal_area::cellWidth, zeroY, amplitude, period, phase, extraPhase, colour);
    s.cellX += signal_area::cellWidth;
}

} // namespace tastmod
