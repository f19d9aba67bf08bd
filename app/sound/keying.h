// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the parts of all pages share: where a bit begins on the sample clock, the rate a part is
// keyed at, and the fades at its ends.
#include "app/sound/sound_parts.h"

#include <cstddef>
#include <numbers>
#include <span>

namespace tastmod::sound {

inline constexpr double twoPi = 2 * std::numbers::pi;
inline constexpr double fadeSeconds = 0.001;

// The sample at which bit `k` (from 0) of a keying at `bitsPerSecond` begins: bits never drift
// from their place on the clock, whatever the rate.
std::size_t bitStart(std::size_t k, double bitsPerSecond, int sampleRate);

// The page's rate, or the listening rate for --slow.
inline double keyingRate(double pageBitsPerSecond, const Settings& settings)
{
    return settings.slow ? slowBitsPerSecond : pageBitsPerSecond;
}

// Fades the first and the last millisecond in and out with a raised cosine.
void fadeEnds(std::span<float> samples, int sampleRate);

} // namespace tastmod::sound
