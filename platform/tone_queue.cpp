// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tone_queue.h"

#include "platform/ticks.h"

#include <algorithm>

namespace tastmod {

// Tones are laid end to end in program seconds, each starting at the previous end or at `now` if
// later, and stay listed after they finish.
double Tone::end() const
{
    return start + ticks / ticksPerSecond;
}

Tone ToneQueue::add(double now, int hz, int ticks)
{
    Tone t{std::max(now, endOfQueue_), hz, ticks};
    endOfQueue_ = t.end();
    all_.push_back(t);
    return t;
}

std::size_t ToneQueue::queued(double now) const
{
    std::size_t n = 0;
    // With no negative ticks, ends never decrease, so the first finished tone from the back stops
    // the count.
    for (auto it = all_.rbegin(); it != all_.rend() && it->end() > now; ++it)
        ++n;
    return n;
}

double ToneQueue::nextSlotFree(double now) const
{
    std::size_t n = queued(now);
    if (n < capacity)
        return now;
    // The oldest unfinished tone: with 40 added and 32 unfinished, index 8.
    return all_[all_.size() - n].end();
}

} // namespace tastmod
