// SPDX-License-Identifier: GPL-3.0-or-later
// The language tables: every language gives every text (the build sees to the names), none is
// empty, each is code page 437 that reads back as the same bytes, and each language is found by
// its name.
#include "language/texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tastmod {
namespace {

TEST(TextTables, EveryLanguageGivesEveryTextAsCodePage437)
{
    for (const Language& language : languages)
        for (std::size_t i = 0; i < textKeyCount; ++i) {
            SCOPED_TRACE(std::string(language.name) + " " + textKeyNames[i]);
            const std::string_view text = (*language.texts)[i];
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(utf8ToCp437(cp437ToUtf8(text)), std::string(text));
        }
}

TEST(TextTables, EachLanguageIsFoundByItsNameAndGermanComesFirst)
{
    std::set<std::string_view> names;
    for (const Language& language : languages) {
        EXPECT_EQ(languageNamed(language.name), &language);
        EXPECT_TRUE(names.insert(language.name).second) << language.name;
    }
    EXPECT_EQ(defaultLanguage.name, "de");
    EXPECT_EQ(defaultLanguage.texts, &germanTexts);
    EXPECT_EQ(languageNamed("DE"), nullptr);
    EXPECT_EQ(languageNamed(""), nullptr);
    EXPECT_EQ(languageNamed("deutsch"), nullptr);
}

TEST(TextTables, AScreenTextIsTheLanguagesOrTheSameInAll)
{
    const Text keyed = TextKey::labelCircuits;
    const Text fixed = "VCO";
    EXPECT_EQ(keyed.in(germanTexts), "Schaltungen:");
    EXPECT_EQ(fixed.in(germanTexts), "VCO");
}

} // namespace
} // namespace tastmod
