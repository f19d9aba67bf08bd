// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/headless_backend.h"

#include "platform/headless/png_writer.h"

#include <cstdio>

namespace tastmod {

// Runs the program against a virtual clock and a script of timed keys and shots. pumpInput,
// waitUntil and idle pass through deliverUpTo, which hands out the events that are due and
// advances next_; the waits also move now_, never backwards. When the script is used up,
// endOfScript leaves by throwing ProgramExit. The screen is held by reference and must outlive the
// backend.
HeadlessBackend::HeadlessBackend(const Screen& screen, Script script, double startOfDaySeconds)
    : screen_(screen), script_(std::move(script)), startOfDay_(startOfDaySeconds)
{
}

void HeadlessBackend::deliverUpTo(double t, KeySink& sink)
{
    // Stops at the first later event, so the script has to be in order of time.
    while (next_ < script_.size() && script_[next_].time <= t) {
        // next_ advances before delivery, so an event is not repeated if the sink throws.
        const ScriptEvent e = script_[next_++];
        if (e.kind == ScriptEvent::Kind::Key) {
            sink.keyPressed(e.key);
            continue;
        }
        if (shotReceiver_) {
            shotReceiver_(e.file);
            continue;
        }
        std::string error;
        if (!writeScreenshot(screen_, std::string(e.file), error)) {
            std::fprintf(stderr, "tastmod: %s\n", error.c_str());
            throw ProgramExit{1};
        }
    }
}

void HeadlessBackend::endOfScript(KeySink& sink)
{
    // Moves to the script's end first, so that events still waiting before it are delivered.
    if (script_.end() > now_)
        now_ = script_.end();
    deliverUpTo(now_, sink);
    throw ProgramExit{0};
}

void HeadlessBackend::pumpInput(KeySink& sink)
{
    deliverUpTo(now_, sink);
}

void HeadlessBackend::waitUntil(double until, KeySink& sink)
{
    deliverUpTo(now_, sink);
    // A wait that ends exactly at the script's end still completes.
    if (until > script_.end())
        endOfScript(sink);
    // Stop at the next event on the way, so that a trapped key is handled when it comes.
    if (next_ < script_.size() && script_[next_].time < until) {
        // Returns early: waiting until 5.0 with a key at 3.2 leaves the clock at 3.2.
        now_ = std::max(now_, script_[next_].time);
        deliverUpTo(now_, sink);
        return;
    }
    now_ = std::max(now_, until);
    deliverUpTo(now_, sink);
}

void HeadlessBackend::idle(KeySink& sink)
{
    deliverUpTo(now_, sink);
    if (next_ >= script_.size())
        endOfScript(sink);
    now_ = std::max(now_, script_[next_].time);
    deliverUpTo(now_, sink);
}

void HeadlessBackend::playTone(double start, int hz, int ticks)
{
    tones_.push_back({start, hz, ticks});
}

std::string HeadlessBackend::toneLogText() const
{
    std::string text;
    char line[64];
    for (const auto& t : tones_) {
        std::snprintf(line, sizeof line, "%.3f %d %d\n", t.start, t.hz, t.ticks);
        text += line;
    }
    return text;
}

// Both digits are required: "01:02:03" gives 3723, while "1:02:03" and "24:00:00" give nullopt.
std::optional<double> parseStartTime(std::string_view text)
{
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return std::nullopt;
    auto two = [&](std::size_t at) -> int {
        char a = text[at], b = text[at + 1];
        // The range checks below reject this -1.
        if (a < '0' || a > '9' || b < '0' || b > '9')
            return -1;
        return (a - '0') * 10 + (b - '0');
    };
    int h = two(0), m = two(3), s = two(6);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return std::nullopt;
    return h * 3600.0 + m * 60.0 + s;
}

} // namespace tastmod
