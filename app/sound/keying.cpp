// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/keying.h"

#include <algorithm>
#include <cmath>

namespace tastmod::sound {

// Places bits on the sample clock and softens a part's ends. Each start is rounded from k itself,
// so errors never add up: at 1200 bit/s and 44100 Hz bits begin at 0, 37, 74, 110.
std::size_t bitStart(std::size_t k, double bitsPerSecond, int sampleRate)
{
    return static_cast<std::size_t>(std::llround(static_cast<double>(k) * sampleRate / bitsPerSecond));
}

void fadeEnds(std::span<float> samples, int sampleRate)
{
    // At most half the samples, so that the two fades never overlap.
    std::size_t length = std::min(samples.size() / 2, static_cast<std::size_t>(std::lround(fadeSeconds * sampleRate)));
    for (std::size_t i = 0; i < length; ++i) {
        float gain = static_cast<float>(0.5 * (1 - std::cos(std::numbers::pi * static_cast<double>(i) / length)));
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

} // namespace tastmod::sound
