// SPDX-License-Identifier: GPL-3.0-or-later
// The FSK page's parts: the V.23 forward channel (signal A), the back channel (signal B) and the
// telephone line that carries both at once. One oscillator a channel whose phase runs on across
// every bit border, as the page's continuous-phase FSK.
#include "app/sound/keying.h"
#include "app/sound/page_sounds.h"

#include <algorithm>
#include <cmath>

namespace tastmod::sound {
namespace {

// A line of the page's V.23 table.
struct Channel {
    double bitsPerSecond;
    double zeroHz, oneHz;   // as the page assigns them: 1 is the higher tone
};

constexpr Channel forward1200{1200, 1300, 2100};
constexpr Channel forward600{600, 1300, 1700};
constexpr Channel backChannel{75, 390, 450};

// An asynchronous character holds the line at 1 before and after it.
constexpr double idleBeforeSeconds = 0.1;
constexpr double idleAfterSeconds = 0.05;

double toneOf(const Channel& channel, int bit, Mapping mapping)
{
    bool high = (bit != 0) == (mapping == Mapping::Page);
    return high ? channel.oneHz : channel.zeroHz;
}

// Whole bits lasting at least `seconds`, and at least one.
std::size_t bitsFor(double seconds, double bitsPerSecond)
{
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(seconds * bitsPerSecond - 1e-9)));
}

// What goes out on the line: the eight bits as typed, in a character unless bare.
std::vector<int> lineBits(const Bits& bits, double bitsPerSecond, Framing framing)
{
    if (framing == Framing::None)
        return {bits.begin(), bits.end()};
    std::vector<int> line(bitsFor(idleBeforeSeconds, bitsPerSecond), 1);
    line.push_back(0);   // start bit
    line.insert(line.end(), bits.begin(), bits.end());
    line.push_back(1);   // stop bit
    line.insert(line.end(), bitsFor(idleAfterSeconds, bitsPerSecond), 1);
    return line;
}

void keyChannel(const Channel& channel, const Bits& bits, const Settings& settings, float amplitude,
                std::vector<float>& samples)
{
    const double rate = keyingRate(channel.bitsPerSecond, settings);
    const int sampleRate = settings.sampleRate;
    std::vector<int> line = lineBits(bits, rate, settings.framing);
    const std::size_t base = samples.size();
    samples.resize(base + bitStart(line.size(), rate, sampleRate));
    double phase = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const std::size_t start = bitStart(k, rate, sampleRate), end = bitStart(k + 1, rate, sampleRate);
        const double step = twoPi * toneOf(channel, line[k], settings.mapping) / sampleRate;
        for (std::size_t n = start; n < end; ++n)
            samples[base + n] = amplitude * static_cast<float>(std::sin(phase + step * static_cast<double>(n - start)));
        phase = std::fmod(phase + step * static_cast<double>(end - start), twoPi);
    }
    fadeEnds(std::span(samples).subspan(base), sampleRate);
}

} // namespace

void renderFskForward(const Signals& signals, const Settings& settings, std::vector<float>& samples)
{
    keyChannel(forward1200, signals.a, settings, 1, samples);
}

void renderFskForward600(const Signals& signals, const Settings& settings, std::vector<float>& samples)
{
    keyChannel(forward600, signals.a, settings, 1, samples);
}

void renderFskBack(const Signals& signals, const Settings& settings, std::vector<float>& samples)
{
    keyChannel(backChannel, signals.b, settings, 1, samples);
}

// Full duplex: both channels from the same moment, each at half amplitude; the shorter one
// falls silent when its character is sent.
void renderFskLine(const Signals& signals, const Settings& settings, std::vector<float>& samples)
{
    std::vector<float> forward, back;
    keyChannel(forward1200, signals.a, settings, 0.5f, forward);
    keyChannel(backChannel, signals.b, settings, 0.5f, back);
    const std::size_t base = samples.size();
    samples.resize(base + std::max(forward.size(), back.size()), 0.0f);
    for (std::size_t n = 0; n < forward.size(); ++n)
        samples[base + n] += forward[n];
    for (std::size_t n = 0; n < back.size(); ++n)
        samples[base + n] += back[n];
}

} // namespace tastmod::sound
