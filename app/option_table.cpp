// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/option_table.h"

#include <algorithm>

namespace tastmod {

namespace {

// Where the text of an option's help line starts.
constexpr std::size_t helpTextColumn = 24;

} // namespace

// Splits only words that start with "--", so "-o=x" stays one whole name without a value.
OptionWord splitOptionWord(const std::string& word)
{
    std::size_t eq = word.find('=');
    if (!word.starts_with("--") || eq == std::string::npos)
        return {word, std::nullopt};
    // The first "=" divides: "--keys=a=b" has the value "a=b", and "--scale=" has an empty value,
    // which is not the same as none.
    return {word.substr(0, eq), word.substr(eq + 1)};
}

void appendOptionHelp(std::string& out, std::string_view help, bool asIs)
{
    while (!help.empty()) {
        std::size_t end = help.find('\n');
        std::string_view line = help.substr(0, end);
        // Without a final newline the rest becomes empty here, which ends the loop.
        help = end == std::string_view::npos ? std::string_view{} : help.substr(end + 1);
        std::size_t tab = line.find('\t');
        if (asIs) {
            out += line;
        } else if (tab != std::string_view::npos) {
            std::string left = "  " + std::string(line.substr(0, tab));
            // At least one space always follows the option: a left part of 30 characters grows to
            // 31 instead of being cut to 24.
            left.resize(std::max(helpTextColumn, left.size() + 1), ' ');
            out += left;
            out += line.substr(tab + 1);
        } else {
            out += std::string(helpTextColumn, ' ');
            out += line;
        }
        out += '\n';
    }
}

} // namespace tastmod
