// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

#include "language/texts.h"
#include "platform/headless/quoting.h"
#include "shell/colour_schemes.h"

#include <array>

namespace tastmod {
namespace {

// A key of the file: the member it sets and the reader that checks its value.
struct SettingKey {
    std::string_view key;
    // A pointer to member, so that parseSettings and settingsText can reach the right field of a
    // Settings through the table, without a branch for each key.
    std::optional<std::string> Settings::*value;
    bool (*valid)(std::string_view);
};

// One row serves both reading and writing. The order of the rows is the order in which
// settingsText writes the lines.
constexpr std::array<SettingKey, 3> settingKeys{{
    {"scheme", &Settings::scheme, [](std::string_view v) { return schemeNamed(v) != nullptr; }},
    {"pace", &Settings::pace, [](std::string_view v) { return Pace::parse(v).has_value(); }},
    {"lang", &Settings::lang, [](std::string_view v) { return languageNamed(v) != nullptr; }},
}};

// The settings file is a few short lines; anything much longer is not one.
constexpr std::size_t mostSettingsBytes = 4096;

// Carriage returns count as blanks, so a file with CR LF line ends reads the same as one with LF
// alone.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::optional<Settings> parseSettings(std::string_view text, std::string& problem)
{
    if (text.size() > mostSettingsBytes) {
        problem = "longer than " + std::to_string(mostSettingsBytes) + " bytes";
        return std::nullopt;
    }
    if (text.find('\0') != std::string_view::npos) {
        problem = "not text";
        return std::nullopt;
    }
    // Emptied at the start because the loop takes an empty `problem` to mean that no value has
    // been refused yet.
    problem.clear();
    Settings settings;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without a line end leaves nothing over, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank lines and comments are counted too, so the number in a message matches what an
        // editor shows.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const auto equals = line.find('=');
        // Without an equals sign this takes the whole line as the key; the test below then refuses
        // it.
        const std::string_view key = trimmed(line.substr(0, equals));
        if (equals == std::string_view::npos || key.empty()) {
            problem = "line " + std::to_string(number) + " is not key = value: " + quotedText(line);
            return std::nullopt;
        }
        // Only the first equals sign divides the line: "scheme = a=b" gives the value "a=b". An
        // empty value goes to the key's reader like any other.
        const std::string_view value = trimmed(line.substr(equals + 1));
        for (const SettingKey& k : settingKeys) {
            if (key != k.key)
                continue;
            if ((settings.*k.value).has_value()) {
                problem = "line " + std::to_string(number) + " gives " + std::string(key) + " twice";
                return std::nullopt;
            }
            if (!k.valid(value)) {
                // Left out, the others kept; said once.
                if (problem.empty())
                    problem = "line " + std::to_string(number) + ": no " + std::string(key) + " " + quotedText(value);
                continue;
            }
            settings.*k.value = std::string(value);
        }
    }
    return settings;
}

std::string settingsText(const Settings& settings)
{
    // The leading # makes parseSettings pass over this line when the file is read back.
    std::string text = "# Tastmod keeps the colour scheme and pace last chosen in its window here.\n";
    for (const SettingKey& k : settingKeys)
        if (const auto& value = settings.*k.value)
            text += std::string(k.key) + " = " + *value + "\n";
    return text;
}

} // namespace tastmod
