// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sines of the carrier runs drawn so far. A page draws only a handful of distinct runs, since
// the time steps, periods and phases repeat from cell to cell and from one renewal to the next, so
// each run's times and sines are computed once and then reused: the same floats, hence the same
// pixels, as computing them again.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tastmod {

class CarrierSines {
public:
    // What fixes a run's sines: t from tFrom while t <= tTo in steps of `step`, and
    // sin(2 pi t / period + phase + extraPhase), every operation in single precision.
    struct Key {
        float pi, step, tFrom, tTo, period, phase, extraPhase;
    };
    struct Run {
        std::vector<float> t;
        std::vector<float> sine;
        // The least and the greatest sine of the run; both NaN if any sine is not a number.
        float lowSine = 0, highSine = 0;
    };

    // A run has at most this many points (a cell has 541).
    static constexpr std::size_t mostPoints = 600;

    // The run for `key`, computed now if it is new.
    const Run& run(const Key& key);

private:
    // A program that kept drawing new runs would otherwise hold them all; this many cover every
    // page several times over.
    static constexpr std::size_t mostRuns = 256;

    struct Entry {
        std::uint32_t bits[7];
        Run run;
    };
    std::vector<Entry> entries_;
};

} // namespace tastmod
