// SPDX-License-Identifier: GPL-3.0-or-later
// The QPSK page's part: bit k of A and bit k of B choose one of the page's four phases of an
// 1800 Hz carrier, three periods a symbol as on the page.
#include "app/sound/keying.h"
#include "app/sound/page_sounds.h"
#include "pages/qpsk/qpsk_phases.h"

#include <cmath>

namespace tastmod::sound {
namespace {

constexpr double carrierHz = 1800;
constexpr double periodsPerSymbol = 3;   // a 54-pixel cell of 18-pixel periods
constexpr double pageSymbolsPerSecond = carrierHz / periodsPerSymbol;

// The phase of the page's table for the bit pair, in radians.
double phaseOf(int bitA, int bitB)
{
    for (const qpsk::Phase& phase : qpsk::phases)
        if ((phase.bitA != 0) == (bitA != 0) && (phase.bitB != 0) == (bitB != 0))
            return phase.eighthTurns * std::numbers::pi / 4;
    return 0;
}

} // namespace

void renderQpsk(const Signals& signals, const Settings& settings, std::vector<float>& samples)
{
    const double rate = keyingRate(pageSymbolsPerSecond, settings);
    const int sampleRate = settings.sampleRate;
    const std::size_t base = samples.size();
    const std::size_t symbols = signals.a.size();
    samples.resize(base + bitStart(symbols, rate, sampleRate));
    const double step = twoPi * carrierHz / sampleRate;
    for (std::size_t k = 0; k < symbols; ++k) {
        const double phase = phaseOf(signals.a[k], signals.b[k]);
        for (std::size_t n = bitStart(k, rate, sampleRate); n < bitStart(k + 1, rate, sampleRate); ++n)
            samples[base + n] = static_cast<float>(std::sin(step * static_cast<double>(n) + phase));
    }
    fadeEnds(std::span(samples).subspan(base), sampleRate);
}

} // namespace tastmod::sound
