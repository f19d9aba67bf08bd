// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_options.h"

#include "platform/headless/headless_backend.h"
#include "platform/headless/quoting.h"
#include "platform/whole_number.h"

#include <ctime>

namespace tastmod {

// The error is written only on failure and left as it was on success, so callers test the returned
// optional, not the text. Both bounds are allowed values and appear in the message.
std::optional<int> wholeNumberOption(std::string_view prefix, std::string_view option, std::string_view text,
                                     int least, int most, std::string& error)
{
    auto n = parseWholeNumber(text, least, most);
    if (!n)
        error = std::string(prefix) + std::string(option) + " takes a whole number from " + std::to_string(least) +
                " to " + std::to_string(most) + ", not " + quotedText(text);
    return n;
}

std::optional<double> startTimeOption(std::string_view prefix, std::string_view text, std::string& error)
{
    auto t = parseStartTime(text);
    if (!t)
        error = std::string(prefix) + "--start-time takes HH:MM:SS, not " + quotedText(text);
    return t;
}

// Works as the helpers above: an empty result means that the error holds the whole line to show.
std::optional<FigureSignals> signalsOption(std::string_view prefix, std::string_view text, std::string& error)
{
    auto signals = parseFigureSignals(text);
    if (!signals)
        error = std::string(prefix) + "--signals takes two groups of eight 0 or 1, as 10110010,01101100, not " +
                quotedText(text);
    return signals;
}

double secondsSinceMidnightNow()
{
    // The _r form fills a struct of the caller's own instead of one shared by the process.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // In local time, not UTC: 13:05:07 gives 46800 + 300 + 7 = 47107.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

} // namespace tastmod
