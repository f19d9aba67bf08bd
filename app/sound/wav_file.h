// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound as a RIFF WAV file: 16-bit PCM, one channel, little-endian.
#include "app/sound/sound_render.h"

#include <cstdint>
#include <cstdio>

namespace tastmod::sound {

// The most samples a WAV file can hold: its sizes are 32-bit.
inline constexpr std::uint64_t mostWavSamples = (0xFFFFFFFFull - 36) / 2;

// Writes the whole file to `file`; false (errno set) when a write fails.
bool writeWav(const Sound& sound, std::FILE* file);

} // namespace tastmod::sound
