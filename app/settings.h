// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window keeps from one run for the next: the last colour scheme and pace chosen inside
// it (the colour menu, Alt+P), and a language. The settings file holds one `key = value` a line;
// blank lines and lines starting with # are allowed, keys it does not know are passed over (a
// later version may add some). Every value is checked by the same reader as on the command line
// (schemeNamed, Pace::parse, languageNamed); a value it refuses is left out.
//
// A value given on the command line applies to that run only and outranks the settings, which
// outrank the defaults. The headless runner, figure, sheet and sound never read the settings.
#include "platform/pace.h"

#include <optional>
#include <string>
#include <string_view>

namespace tastmod {

struct Settings {
    std::optional<std::string> scheme;   // a name of the colour schemes' table
    std::optional<std::string> pace;     // a pace's name ("class", "250")
    std::optional<std::string> lang;     // the language of the program's texts
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings a file's text holds. Returns nullopt, with one line in `problem`, when the text
// is damaged: too long, not text, a line that is no `key = value`, a key twice. A value refused
// by its reader is left out and the rest kept; `problem` then names the first such value.
std::optional<Settings> parseSettings(std::string_view text, std::string& problem);

// The text of the settings file for `settings`: only the values it has, in the table's order.
std::string settingsText(const Settings& settings);

} // namespace tastmod
