// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sample_player.h"

#include <algorithm>

namespace tastmod {

// Keeps one sound and a read position that mixing advances until the samples run out.
void SamplePlayer::start(std::vector<std::int16_t> samples)
{
    samples_ = std::move(samples);
    position_ = 0;
}

void SamplePlayer::stop()
{
    samples_.clear();
    position_ = 0;
}

void SamplePlayer::mixInto(std::int16_t* out, std::size_t count)
{
    // position_ never passes the size, so this cannot wrap; at the end n is 0.
    const std::size_t n = std::min(count, samples_.size() - position_);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(out[i] + samples_[position_ + i], -32768, 32767));
    position_ += n;
}

} // namespace tastmod
