// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tone queue: tones play one after another in the background.
#include <cstddef>
#include <vector>

namespace tastmod {

struct Tone {
    double start = 0;   // program seconds
    int hz = 0;
    int ticks = 0;
    double end() const;
};

class ToneQueue {
public:
    static constexpr std::size_t capacity = 32;

    // Queues a tone after the ones still sounding at `now`; returns it with its start time.
    Tone add(double now, int hz, int ticks);
    // How many tones are queued or sounding at `now`.
    std::size_t queued(double now) const;
    // When the tone that frees a slot ends (for a full queue).
    double nextSlotFree(double now) const;
    double endOfQueue() const { return endOfQueue_; }
    const std::vector<Tone>& played() const { return all_; }

private:
    std::vector<Tone> all_;
    double endOfQueue_ = 0;
};

} // namespace tastmod
