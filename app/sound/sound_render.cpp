// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/sound_render.h"

#include <cmath>

namespace tastmod::sound {
namespace {

// Full scale less 1 dB: a part's amplitude 1 becomes this.
const double peakLevel = 32767 * std::pow(10.0, -1.0 / 20);

} // namespace

std::uint64_t Sound::totalSamples() const
{
    // Needs `repeat` of at least 1: at 0 the last term would wrap round to a huge count. At 48000
    // a second an edge is 480 samples and a gap 24000, so two passes of 1000 make 960 + 2000 +
    // 24000 = 26960.
    return 2 * std::uint64_t{edgeSilence} + std::uint64_t(repeat) * pass.size() +
           std::uint64_t(repeat - 1) * silenceBetween;
}

std::vector<std::int16_t> Sound::samples() const
{
    std::vector<std::int16_t> all(edgeSilence, 0);
    all.reserve(static_cast<std::size_t>(totalSamples()));
    for (int r = 0; r < repeat; ++r) {
        if (r > 0)
            all.insert(all.end(), silenceBetween, 0);
        all.insert(all.end(), pass.begin(), pass.end());
    }
    all.insert(all.end(), edgeSilence, 0);
    return all;
}

// A repeat is the same pass again: each part starts its carrier at its own start.
Sound renderSound(const std::vector<const Part*>& parts, const Signals& signals, const Settings& settings, int repeat)
{
    Sound sound;
    sound.sampleRate = settings.sampleRate;
    sound.repeat = repeat;
    sound.edgeSilence = static_cast<std::size_t>(std::lround(edgeSilenceSeconds * settings.sampleRate));
    sound.silenceBetween = static_cast<std::size_t>(std::lround(silenceBetweenSeconds * settings.sampleRate));
    std::vector<float> samples;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            samples.insert(samples.end(), sound.silenceBetween, 0.0f);
        // A part must append to `samples`, which already holds the earlier parts and gaps.
        parts[i]->render(signals, settings, samples);
    }
    sound.pass.resize(samples.size());
    // Amplitude 1 becomes about 29204, which fits 16 bits. Nothing is clamped here, so a new part
    // has to keep within 1.
    for (std::size_t n = 0; n < samples.size(); ++n)
        sound.pass[n] = static_cast<std::int16_t>(std::lrint(samples[n] * peakLevel));
    return sound;
}

} // namespace tastmod::sound
