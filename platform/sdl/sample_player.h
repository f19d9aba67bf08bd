// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound of ready samples played once, mixed into what the tones render (adding, clipped to
// 16 bits). The part the audio callback runs: no SDL, so tests can use it.
#include <cstdint>
#include <vector>

namespace tastmod {

class SamplePlayer {
public:
    // Plays `samples` from their start, in place of what was playing.
    void start(std::vector<std::int16_t> samples);
    void stop();
    bool playing() const { return position_ < samples_.size(); }
    // Adds the next `count` samples to `out` and moves on past them.
    void mixInto(std::int16_t* out, std::size_t count);

private:
    std::vector<std::int16_t> samples_;
    std::size_t position_ = 0;
};

} // namespace tastmod
