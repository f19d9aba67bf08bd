// SPDX-License-Identifier: GPL-3.0-or-later
// The colour menu's keys and the five schemes they select, seen in the roles and on the menu
// screen drawn afterwards.
#include "shell_checks.h"

#include "platform/screen.h"

#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tastmod::test {
namespace {

// The schemes of the colour menu's table, by their names on the command line.
const ColourScheme& scheme(std::string_view name)
{
    for (const SchemeEntry& entry : colourSchemes)
        if (entry.name == name)
            return entry.roles;
    throw std::invalid_argument("no scheme " + std::string(name));
}

const ColourScheme& fullColour = scheme("full");
const ColourScheme& printBlackOnWhite = scheme("print");
const ColourScheme& printWhiteOnBlack = scheme("print-inverse");
const ColourScheme& blackBackground = scheme("black");
const ColourScheme& whiteBackground = scheme("white");

struct SchemeCase {
    const char* name;
    const char* before;   // a key chosen in a first visit to the colour menu, or ""
    const char* key;      // the key of the second visit
    ColourScheme expected;
    int shownAs;          // the standard colour that colour 0 (the background) shows
};

void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

const SchemeCase schemeCases[] = {
    {"EnterFullColour", "", "Enter", fullColour, 7},
    {"sPrintBlackOnWhite", "", "s", printBlackOnWhite, 15},
    {"wPrintWhiteOnBlack", "", "w", printWhiteOnBlack, 0},
    {"fBlackBackground", "", "f", blackBackground, 0},
    {"cWhiteBackground", "w", "c", whiteBackground, 15},
    // Only lower-case letters select; the menu comes back in the scheme chosen before.
    {"UpperSKeepsWhiteOnBlack", "w", "S", printWhiteOnBlack, 0},
    {"UpperWKeepsBlackBackground", "f", "W", blackBackground, 0},
    {"UpperFKeepsFullColour", "Enter", "F", fullColour, 7},
    {"UpperCKeepsBlackOnWhite", "s", "C", printBlackOnWhite, 15},
    {"OtherKeyKeepsBlackBackground", "f", "x", blackBackground, 0},
};

class SchemeTest : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeTest, ColourMenuKeySetsAllRolesAndTheMenuShowsThem)
{
    const SchemeCase& c = GetParam();
    std::string script = "wait:1 ";
    if (*c.before)
        script += std::string("f wait:1 ") + c.before + " wait:1 ";
    script += std::string("f wait:1 ") + c.key + " wait:1.5";
    HeadlessRun run(script);
    run.run();

    EXPECT_EQ(run.program.scheme, c.expected);

    // The menu is drawn anew on the scheme's background, text-grid cells included.
    EXPECT_EQ(run.screen.backgroundValue(), c.expected[colBackground]);
    EXPECT_EQ(run.screen.palette()[0], standardPalette[static_cast<std::size_t>(c.shownAs)]);
    const int gridRow4Top = 48, gridRow4Bottom = 63, column3Left = 16, column49Right = 399;
    EXPECT_GT(run.count(column3Left, gridRow4Top, column49Right, gridRow4Bottom, 0), 0);
    EXPECT_GT(run.count(column3Left, gridRow4Top, column49Right, gridRow4Bottom, c.expected[colForeground] & 15), 0);
    EXPECT_EQ(run.pixel(0, 0), c.expected[colForeground] & 15);
    EXPECT_EQ(run.pixel(1, 1), c.expected[colBar] & 15);
    EXPECT_EQ(run.pixel(1, 470), c.expected[colBar] & 15);

    // The menu screen uses no colours but these.
    std::set<int> allowed{0, c.expected[colForeground] & 15, c.expected[colBar] & 15, c.expected[colHighlight] & 15};
    std::set<int> used;
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x)
            used.insert(run.pixel(x, y));
    EXPECT_EQ(used, allowed);
}

INSTANTIATE_TEST_SUITE_P(ColourMenu, SchemeTest, ::testing::ValuesIn(schemeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColourMenu, ShowsTheChoicesAndBlinksWhileWaiting)
{
    HeadlessRun run("wait:1 f wait:1");
    run.run();
    const int fg = run.program.colour(colForeground);
    // The five scheme lines at x 30 and the key column at x 470, all in the foreground colour.
    for (int y : {360, 375, 390, 405, 420}) {
        EXPECT_GT(run.count(30, y, 300, y + 11, fg), 0) << "scheme line at y " << y;
        EXPECT_GT(run.count(470, y, 500, y + 11, fg), 0) << "key at y " << y;
    }
    EXPECT_GT(run.count(556, 359, 580, 372, fg), 0) << "Enter key symbol";
    EXPECT_EQ(run.count(0, 463, 639, 463, fg), 640);
    // The blinking mark is "?" in signal B's colour or "¿" in signal C's.
    int marks = run.count(560, 390, 575, 404, run.program.colour(colSignalB)) +
                run.count(560, 390, 575, 404, run.program.colour(colSignalC));
    EXPECT_GT(marks, 0);
    EXPECT_EQ(run.program.colour(colBackground), 63) << "the default scheme is still in force";
}

} // namespace
} // namespace tastmod::test
