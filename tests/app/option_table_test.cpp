// SPDX-License-Identifier: GPL-3.0-or-later
// The option lines of --help as the tables write them: the option in its column, the text from
// column 24, further lines in the text's column, and lines between the options as they stand.
#include "app/option_table.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

TEST(OptionTableHelp, PutsOptionAndTextInTheirColumns)
{
    struct Case {
        std::string_view help;
        bool asIs;
        std::string lines;
    };
    const Case cases[] = {
        {"--scale N\tthe factor", false, "  --scale N             the factor\n"},
        {"--keys SCRIPT\tone\ntwo\nthree", false,
         "  --keys SCRIPT         one\n                        two\n                        three\n"},
        {"--sharp\tone\n--whole\ttwo", false, "  --sharp               one\n  --whole               two\n"},
        // An option as wide as its column still stands apart from its text.
        {"--a-very-long-name VAL\ttext", false, "  --a-very-long-name VAL text\n"},
        {"window and headless:", true, "window and headless:\n"},
        {"  in the menu\t1 ASK", true, "  in the menu\t1 ASK\n"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string out;
        appendOptionHelp(out, c.help, c.asIs);
        EXPECT_EQ(out, c.lines) << c.help;
    }
}

} // namespace
} // namespace tastmod::test
