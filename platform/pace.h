// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace at which the pictures of the signals grow. At `instant` (the default) every picture is
// complete as soon as it is drawn; at any other pace each drawing step of a signal's picture (a
// carrier point, a bit cell) costs program time, so a class can watch a curve grow point by point.
// The frame, circuits, texts and tables are no such steps: they appear at once at every pace,
// since they are the same on every visit and the eyes belong on the signals.
//
//   name      steps a second   one curve of 8 x 541 points   a whole FSK page after the last bit
//   instant   -                at once                       at once
//   fast      4320             1.0 s                         2.0 s
//   class     1440             3.0 s                         6.0 s
//   slow       540             8.0 s (about a bit a second)  16.0 s
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tastmod {

struct NamedPace {
    std::string_view name;     // on the command line and in the browser's address
    double stepsPerSecond;     // 0: at once
    std::string_view label;    // shown to the class (window title, the page's control)
};

// In the order the window's shortcut cycles through them.
inline constexpr std::array<NamedPace, 4> namedPaces{{
    {"instant", 0, "sofort"},
    {"fast", 4320, "schnell"},
    {"class", 1440, "Unterricht"},
    {"slow", 540, "langsam"},
}};

class Pace {
public:
    // Slower than 20 steps a second, an FSK page would take hours (and Enter waits for it).
    static constexpr int leastStepsPerSecond = 20;
    static constexpr int mostStepsPerSecond = 1000000;

    Pace() = default;   // instant
    // The one reader of a pace, wherever it comes from (the command line, the settings, the
    // browser's address and storage): the whole text is a name of the table, or a whole number
    // of steps a second from 20 to 1,000,000 by the number rule of whole_number.h. Anything
    // else (trailing characters, a NUL, blanks, a sign) is refused.
    static std::optional<Pace> parse(std::string_view text);
    static Pace stepsPerSecond(double steps);

    bool instant() const { return stepsPerSecond_ <= 0; }
    double stepsPerSecond() const { return stepsPerSecond_; }
    double stepSeconds() const { return instant() ? 0 : 1 / stepsPerSecond_; }
    // "class", or "250" for a pace given as a number.
    std::string name() const;
    // "Unterricht", or "250 Schritte/s".
    std::string label() const;
    // The next named pace of the cycle: from a number, the first named pace slower than it.
    Pace next() const;

    friend bool operator==(const Pace&, const Pace&) = default;

private:
    explicit Pace(double steps) : stepsPerSecond_(steps) {}
    double stepsPerSecond_ = 0;
};

// When paced steps may be drawn. After a restart the n-th step is due n step times after the
// moment of the first request: a step costs its time before it appears. Time spent elsewhere (a
// wait, a trap handler) restarts the schedule, so a pause is never made up by a burst.
class PaceSchedule {
public:
    void restart() { running_ = false; }
    // Of `wanted` steps, how many are due at `now`; they count as drawn. 0 while the next one
    // is still to come. A new step time restarts the schedule.
    std::size_t take(double now, double stepSeconds, std::size_t wanted);
    // When the next step is due (after a take that returned 0).
    double nextDue() const { return dueOf(done_ + 1); }

private:
    double dueOf(std::uint64_t step) const { return anchor_ + static_cast<double>(step) * stepSeconds_; }

    bool running_ = false;
    double anchor_ = 0;
    double stepSeconds_ = 0;
    std::uint64_t done_ = 0;
};

} // namespace tastmod
