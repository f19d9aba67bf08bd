// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the figure and sheet commands share in reading their options: a name looked up in the
// table it comes from, the table's names for a message, and the clock's time of day, from which
// random signals are renewed unless --start-time is given.
#include "app/figure_pages.h"

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace tastmod {

// The entry called `name`, or nullptr.
template <typename Table>
auto findByName(const Table& table, std::string_view name) -> decltype(&*std::begin(table))
{
    for (const auto& entry : table)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

// "menu, ask, ..., print-notes".
template <typename Table>
std::string namesOf(const Table& table)
{
    std::string names;
    for (const auto& entry : table)
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

// The checks that several commands make of their options' values. A fault reads, after
// `prefix` ("figure: " or empty), "--scale takes a whole number from 1 to 16, not '0'".
std::optional<int> wholeNumberOption(std::string_view prefix, std::string_view option, std::string_view text,
                                     int least, int most, std::string& error);
// "HH:MM:SS" as seconds since midnight.
std::optional<double> startTimeOption(std::string_view prefix, std::string_view text, std::string& error);
// Two groups of eight 0 or 1: "10110010,01101100".
std::optional<FigureSignals> signalsOption(std::string_view prefix, std::string_view text, std::string& error);

// The local time of day now, in seconds since midnight.
double secondsSinceMidnightNow();

} // namespace tastmod
