// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole sound: 10 ms of silence, the parts one after another with 0.5 s of silence between
// them, all of that `repeat` times (the same silence between the passes), and 10 ms of silence.
// 16-bit samples whose peaks lie at about -1 dBFS.
#include "app/sound/sound_parts.h"

#include <cstdint>
#include <vector>

namespace tastmod::sound {

inline constexpr double edgeSilenceSeconds = 0.01;
inline constexpr double silenceBetweenSeconds = 0.5;
inline constexpr int mostRepeats = 1000;

struct Sound {
    int sampleRate = 48000;
    std::vector<std::int16_t> pass;   // the parts once, with the silences between them
    std::size_t edgeSilence = 0;      // samples, at each end
    std::size_t silenceBetween = 0;   // samples, also between two passes
    int repeat = 1;

    std::uint64_t totalSamples() const;
    // The whole sound in one piece (for playing it).
    std::vector<std::int16_t> samples() const;
};

Sound renderSound(const std::vector<const Part*>& parts, const Signals& signals, const Settings& settings, int repeat);

} // namespace tastmod::sound
