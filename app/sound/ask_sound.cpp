// SPDX-License-Identifier: GPL-3.0-or-later
// The ASK page's parts: on-off keying of signal A, binary ASK of signal B (the carrier's sign flips
// with the bit) and the DCF77 seconds of signal C. One 1000 Hz carrier, eight periods a bit as the
// page draws it; every bit border falls on a zero of the carrier.
#include "app/sound/keying.h"
#include "app/sound/page_sounds.h"

#include <cmath>

namespace tastmod::sound {
namespace {

constexpr double carrierHz = 1000;
constexpr double periodsPerBit = 8;   // a 54-pixel cell of 6.75-pixel periods
constexpr double pageBitsPerSecond = carrierHz / periodsPerBit;

// DCF77: a second a bit; at its start the carrier drops to a quarter for 0.1 s (0) or 0.2 s (1).
constexpr double dcfReducedAmplitude = 0.25;
constexpr double dcfReductionSeconds[2] = {0.1, 0.2};

// Bit k of signal C: from A for the odd bits (counted from 1), from B for the even ones.
int pulseBit(const Signals& signals, std::size_t k)
{
    return k % 2 == 0 ? signals.a[k] : signals.b[k];
}

// The carrier from the start of the part, each bit's samples times `gain(bit)`.
template <class Gain>
void keyCarrier(const Bits& bits, const Settings& settings, Gain gain, std::vector<float>& samples)
{
    const double rate = keyingRate(pageBitsPerSecond, settings);
    const int sampleRate = settings.sampleRate;
    const std::size_t base = samples.size();
    samples.resize(base + bitStart(bits.size(), rate, sampleRate));
    const double step = twoPi * carrierHz / sampleRate;
    for (std::size_t k = 0; k < bits.size(); ++k) {
        const float g = gain(bits[k]);
        for (std::size_t n = bitStart(k, rate, sampleRate); n < bitStart(k + 1, rate, sampleRate); ++n)
            samples[base + n] = g * static_cast<float>(std::sin(step * static_cast<double>(n)));
    }
    fadeEnds(std::span(samples).subspan(base), sampleRate);
}

} // namespace

void renderOok(const Signals& signals, const Settings& settings, std::vector<float>& samples)
{
    keyCarrier(signals.a, settings, [](int bit) { return bit != 0 ? 1.0f : 0.0f; }, samples);
}

void renderBinaryAsk(const Signals& signals, const Settings& settings, std::vector<float>& samples)
{
    keyCarrier(signals.b, settings, [](int bit) { return bit != 0 ? -1.0f : 1.0f; }, samples);
}

// Slow already: always a second a bit.
void renderDcf77(const Signals& signals, const Settings& settings, std::vector<float>& samples)
{
    const int sampleRate = settings.sampleRate;
    const std::size_t base = samples.size();
    const std::size_t seconds = signals.a.size();
    samples.resize(base + bitStart(seconds, 1, sampleRate));
    const double step = twoPi * carrierHz / sampleRate;
    for (std::size_t k = 0; k < seconds; ++k) {
        const std::size_t start = bitStart(k, 1, sampleRate), end = bitStart(k + 1, 1, sampleRate);
        const std::size_t reducedEnd =
            start + static_cast<std::size_t>(std::llround(dcfReductionSeconds[pulseBit(signals, k) != 0] * sampleRate));
        for (std::size_t n = start; n < end; ++n) {
            const float gain = n < reducedEnd ? static_cast<float>(dcfReducedAmplitude) : 1.0f;
            samples[base + n] = gain * static_cast<float>(std::sin(step * static_cast<double>(n)));
        }
    }
    fadeEnds(std::span(samples).subspan(base), sampleRate);
}

} // namespace tastmod::sound
