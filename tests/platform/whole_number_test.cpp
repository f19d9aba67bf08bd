// SPDX-License-Identifier: GPL-3.0-or-later
// The number rule: digits only, the value checked against its range, however many leading zeros.
#include "platform/whole_number.h"

#include <gtest/gtest.h>

#include <string>

namespace tastmod::test {
namespace {

TEST(WholeNumber, DigitsOnlyAndTheValueDecides)
{
    struct Case {
        std::string text;
        std::optional<int> value;   // read with the range 1 to 300
    };
    const Case cases[] = {
        {"300", 300},
        {"0300", 300},
        {"0000000300", 300},   // ten characters, as an option may well be typed
        {std::string(40, '0') + "7", 7},
        {"1", 1},
        {"0", std::nullopt},
        {"0000", std::nullopt},
        {"301", std::nullopt},
        {"0000000301", std::nullopt},
        {"99999999999999999999999", std::nullopt},   // far past any int: refused, no overflow
        {"4294967297", std::nullopt},                 // wraps to 1 in 32 bits
        {"", std::nullopt},
        {" 30", std::nullopt},
        {"30 ", std::nullopt},
        {"+30", std::nullopt},
        {"-30", std::nullopt},
        {"3e2", std::nullopt},
        {"30.0", std::nullopt},
        {"0x10", std::nullopt},
        {std::string("30\0", 3), std::nullopt},
        {std::string("3\0000", 3), std::nullopt},
        {"\xd9\xa3", std::nullopt},   // ARABIC-INDIC DIGIT THREE
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(parseWholeNumber(c.text, 1, 300), c.value);
    }
}

TEST(WholeNumber, TheRangeEndsAreIncluded)
{
    EXPECT_EQ(parseWholeNumber("20", 20, 1000000), 20);
    EXPECT_EQ(parseWholeNumber("19", 20, 1000000), std::nullopt);
    EXPECT_EQ(parseWholeNumber("1000000", 20, 1000000), 1000000);
    EXPECT_EQ(parseWholeNumber("1000001", 20, 1000000), std::nullopt);
    EXPECT_EQ(parseWholeNumber("2147483647", 1, 2147483647), 2147483647);
}

} // namespace
} // namespace tastmod::test
