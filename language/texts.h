// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages of the program. Each has one table that holds a text for every name of
// text_keys.h, written in its source file as UTF-8 and turned into code page 437 bytes when the
// program is built. A table that leaves out a name, or gives one twice, does not build.
//
// The language is chosen once per run; the screens then take their texts from its table by
// index, with no search by name while drawing.
#include "language/text_keys.h"
#include "platform/cp437.h"

#include <array>
#include <optional>
#include <string_view>

namespace tastmod {

// Code page 437 bytes of every text, in the order of TextKey.
using TextTable = std::array<std::string_view, textKeyCount>;

struct TextEntry {
    TextKey key;
    std::string_view text;
};

// The table made from a language's entries, in any order. Fails the build when a name is missing
// or given twice.
template <std::size_t N>
consteval TextTable makeTextTable(const std::array<TextEntry, N>& entries)
{
    TextTable table{};
    std::array<bool, textKeyCount> given{};
    for (const TextEntry& entry : entries) {
        if (given[textIndex(entry.key)])
            throw "a language table gives a text twice";
        given[textIndex(entry.key)] = true;
        table[textIndex(entry.key)] = entry.text;
    }
    for (bool g : given)
        if (!g)
            throw "a language table leaves out a text";
    return table;
}

extern const TextTable germanTexts;
extern const TextTable englishTexts;

struct Language {
    std::string_view name;   // on the command line (--lang)
    const TextTable* texts;
};

// German comes first: it is the language of a run that names none.
inline constexpr std::array<Language, 2> languages{{
    {"de", &germanTexts},
    {"en", &englishTexts},
}};

inline constexpr const Language& defaultLanguage = languages.front();

// The language of a --lang value, or none.
constexpr const Language* languageNamed(std::string_view name)
{
    for (const Language& language : languages)
        if (language.name == name)
            return &language;
    return nullptr;
}

// A text of a screen: either one of the language's texts, or one that is the same in every
// language (a number, a unit, a sign, a name).
class Text {
public:
    constexpr Text(TextKey key) : key_(key), keyed_(true) {}
    constexpr Text(std::string_view fixed) : fixed_(fixed) {}
    constexpr Text(const char* fixed) : fixed_(fixed) {}

    constexpr std::string_view in(const TextTable& texts) const { return keyed_ ? texts[textIndex(key_)] : fixed_; }
    constexpr bool keyed() const { return keyed_; }
    constexpr TextKey key() const { return key_; }

private:
    std::string_view fixed_;
    TextKey key_{};
    bool keyed_ = false;
};

} // namespace tastmod
