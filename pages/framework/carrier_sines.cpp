// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/framework/carrier_sines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tastmod {

const CarrierSines::Run& CarrierSines::run(const Key& key)
{
    // Keys compare bit for bit: 0 and -0, or two different NaNs, are different runs.
    const float fields[7] = {key.pi, key.step, key.tFrom, key.tTo, key.period, key.phase, key.extraPhase};
    std::uint32_t bits[7];
    static_assert(sizeof bits == sizeof fields);
    std::memcpy(bits, fields, sizeof bits);
    for (const Entry& e : entries_)
        if (std::equal(bits, bits + 7, e.bits))
            return e.run;

    if (entries_.size() >= mostRuns)
        entries_.clear();
    Entry& e = entries_.emplace_back();
    std::copy(bits, bits + 7, e.bits);
    // The loop of the oscillograms as they were first computed: t accumulates the step in single
    // precision, and the sine's argument is formed left to right in single precision.
    for (float t = key.tFrom; t <= key.tTo && e.run.t.size() < mostPoints; t += key.step) {
        e.run.t.push_back(t);
        e.run.sine.push_back(std::sin(2 * key.pi * t / key.period + key.phase + key.extraPhase));
    }
    if (!e.run.sine.empty()) {
        auto [low, high] = std::minmax_element(e.run.sine.begin(), e.run.sine.end());
        e.run.lowSine = *low;
        e.run.highSine = *high;
    }
    if (std::any_of(e.run.sine.begin(), e.run.sine.end(), [](float v) { return std::isnan(v); }))
        e.run.lowSine = e.run.highSine = NAN;
    return e.run;
}

} // namespace tastmod
