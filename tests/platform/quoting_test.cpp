// SPDX-License-Identifier: GPL-3.0-or-later
// Quoting user text in messages: nothing in a message may act on the terminal or break the line.
#include "platform/headless/quoting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tastmod::test {
namespace {

TEST(Quoting, ControlsEscapesAndMalformedBytesAreShownEscaped)
{
    struct Case {
        std::string text, shown;
    };
    const std::vector<Case> cases = {
        {"wait:abc", "'wait:abc'"},
        {"\x1b[2J\x1b]0;title\x07", "'\\x1b[2J\\x1b]0;title\\x07'"},
        {"a\nb\rc\td", "'a\\nb\\rc\\td'"},
        {"it's a \\", "'it\\'s a \\\\'"},
        {"\x7f", "'\\x7f'"},
        {"\xC2\x9B" "31m", "'\\u009b31m'"},      // CSI as one character
        {"abc\xE2\x80\xAE" "gnp", "'abc\\u202egnp'"},   // right-to-left override
        {"\xFF\xC0\xAF", "'\\xff\\xc0\\xaf'"},
        {"Grüße", "'Grüße'"},
        // Bidirectional marks, embeddings, overrides and isolates reorder what follows.
        {"\xD8\x9C" "a", "'\\u061ca'"},
        {"\xE2\x80\x8E\xE2\x80\x8F", "'\\u200e\\u200f'"},
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "'\\u202a\\u202b\\u202c\\u202d'"},
        {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "'\\u2066\\u2067\\u2068\\u2069'"},
        // Invisible: the byte-order mark, a zero-width space, the tags that can spell hidden text.
        {"\xEF\xBB\xBF" "x\xE2\x80\x8By", "'\\ufeffx\\u200by'"},
        {"\xF3\xA0\x80\x81\xF3\xA0\x81\x81\xF3\xA0\x81\xBF", "'\\U000e0001\\U000e0041\\U000e007f'"},
        // Non-characters: U+FFFE, U+FFFF, U+FDD0 to U+FDEF and the end of every plane; bytes that
        // are no UTF-8 (a surrogate, an overlong form, past U+10FFFF) one by one.
        {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xB7\x90\xEF\xB7\xAF", "'\\ufffe\\uffff\\ufdd0\\ufdef'"},
        {"\xF0\x9F\xBF\xBE\xF4\x8F\xBF\xBF", "'\\U0001fffe\\U0010ffff'"},
        {"\xEF\xB7\x8F\xEF\xB7\xB0", "'\xEF\xB7\x8F\xEF\xB7\xB0'"},   // U+FDCF and U+FDF0 are characters
        {"\xED\xA0\x80\xC0\x80\xF4\x90\x80\x80", "'\\xed\\xa0\\x80\\xc0\\x80\\xf4\\x90\\x80\\x80'"},
        // Characters next to them are shown as they are.
        {"\xD8\x9B\xE2\x80\x90\xE2\x80\xB0\xF0\x9F\x98\x80", "'\xD8\x9B\xE2\x80\x90\xE2\x80\xB0\xF0\x9F\x98\x80'"},
        {"", "''"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotedText(c.text), c.shown);
}

TEST(Quoting, ALongTextIsCutWithItsSize)
{
    std::string token(768 * 1024, '0');
    std::string shown = quotedText(token);
    EXPECT_EQ(shown, "'" + std::string(quotedTextMaxShown, '0') + "...' (786432 bytes)");
    EXPECT_EQ(quotedText(std::string(quotedTextMaxShown, 'x')), "'" + std::string(quotedTextMaxShown, 'x') + "'");
    // A cut never splits a character.
    std::string umlauts;
    for (int i = 0; i < 100; ++i)
        umlauts += "ä";
    EXPECT_EQ(quotedText(umlauts, 3), "'äää...' (200 bytes)");
}

} // namespace
} // namespace tastmod::test
