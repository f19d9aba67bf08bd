// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of each page, one file a page: ask_sound.cpp, fsk_sound.cpp, qpsk_sound.cpp.
// Each appends its samples to `samples`, amplitude at most 1, faded in and out.
#include "app/sound/sound_parts.h"

namespace tastmod::sound {

void renderOok(const Signals& signals, const Settings& settings, std::vector<float>& samples);
void renderBinaryAsk(const Signals& signals, const Settings& settings, std::vector<float>& samples);
void renderDcf77(const Signals& signals, const Settings& settings, std::vector<float>& samples);
void renderFskForward(const Signals& signals, const Settings& settings, std::vector<float>& samples);
void renderFskForward600(const Signals& signals, const Settings& settings, std::vector<float>& samples);
void renderFskBack(const Signals& signals, const Settings& settings, std::vector<float>& samples);
void renderFskLine(const Signals& signals, const Settings& settings, std::vector<float>& samples);
void renderQpsk(const Signals& signals, const Settings& settings, std::vector<float>& samples);

} // namespace tastmod::sound
