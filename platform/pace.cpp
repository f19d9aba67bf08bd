// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pace.h"

#include "platform/whole_number.h"

#include <algorithm>
#include <cmath>

namespace tastmod {

// Holds a speed in steps per second and works out how many steps are due. parse() tries the named
// paces before a whole number within the limits. PaceSchedule::take() counts due steps from a
// fixed anchor, so rounding does not build up from call to call.
std::optional<Pace> Pace::parse(std::string_view text)
{
    for (const NamedPace& p : namedPaces)
        if (text == p.name)
            return Pace(p.stepsPerSecond);
    if (auto steps = parseWholeNumber(text, leastStepsPerSecond, mostStepsPerSecond))
        return Pace(*steps);
    return std::nullopt;
}

Pace Pace::stepsPerSecond(double steps)
{
    // Written as a negation so that NaN also gets the default pace.
    if (!(steps > 0))
        return Pace();
    return Pace(std::fmin(steps, mostStepsPerSecond));
}

std::string Pace::name() const
{
    for (const NamedPace& p : namedPaces)
        if (p.stepsPerSecond == stepsPerSecond_)
            return std::string(p.name);
    return std::to_string(static_cast<long>(stepsPerSecond_));
}

std::string Pace::label() const
{
    for (const NamedPace& p : namedPaces)
        if (p.stepsPerSecond == stepsPerSecond_)
            return std::string(p.label);
    return std::to_string(static_cast<long>(stepsPerSecond_)) + " Schritte/s";
}

Pace Pace::next() const
{
    for (std::size_t i = 0; i < namedPaces.size(); ++i)
        if (namedPaces[i].stepsPerSecond == stepsPerSecond_)
            return Pace(namedPaces[(i + 1) % namedPaces.size()].stepsPerSecond);
    // The named paces after instant are ever slower.
    for (std::size_t i = 1; i < namedPaces.size(); ++i)
        if (namedPaces[i].stepsPerSecond < stepsPerSecond_)
            return Pace(namedPaces[i].stepsPerSecond);
    return Pace();
}

std::size_t PaceSchedule::take(double now, double stepSeconds, std::size_t wanted)
{
    // A first call or a changed step length starts counting afresh from now; steps still owed are
    // forgotten.
    if (!running_ || stepSeconds != stepSeconds_) {
        running_ = true;
        anchor_ = now;
        stepSeconds_ = stepSeconds;
        done_ = 0;
    }
    // The last step due by now, found with the same products that nextDue gives, so a wait
    // until nextDue always makes that step due.
    auto due = static_cast<std::uint64_t>(std::fmax(0.0, std::floor((now - anchor_) / stepSeconds_)));
    while (dueOf(due + 1) <= now)
        ++due;
    while (due > done_ && dueOf(due) > now)
        --due;
    if (due <= done_)
        return 0;
    // Steps beyond wanted stay owed: with 10 due, 4 done and 3 wanted, 3 are taken and 3 remain.
    const std::uint64_t taken = std::min<std::uint64_t>(due - done_, wanted);
    done_ += taken;
    return static_cast<std::size_t>(taken);
}

} // namespace tastmod
