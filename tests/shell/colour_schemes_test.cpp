// SPDX-License-Identifier: GPL-3.0-or-later
// The colour menu's keys and the five schemes they select, seen in the roles and on the menu
// screen drawn afterwards.
#include "shell_checks.h"

#include "platform/screen.h"

#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>
#include <string_view>

namespace tastmod::test {
namespace {

// The five schemes as the table of colour roles gives them, written out here rather than read
// from the program's table, in the order foreground, background, bar, signal A, highlight,
// signal B, signal C, bar text, DCF77 pulse, phase 45°, diagram, phase 315°.
const ColourScheme fullColour{{15, 7, 1, 1, 14, 4, 10, 14, 2, 5, 8, 11}};
const ColourScheme printBlackOnWhite{{8, 63, 63, 8, 8, 8, 8, 8, 8, 8, 8, 8}};
const ColourScheme printWhiteOnBlack{{15, 0, 0, 15, 15, 15, 15, 14, 15, 15, 15, 15}};
const ColourScheme blackBackground{{15, 0, 0, 9, 14, 12, 10, 14, 10, 5, 15, 11}};
const ColourScheme whiteBackground{{8, 63, 63, 1, 6, 12, 2, 4, 2, 5, 8, 3}};

struct NamedScheme {
    std::string_view name;   // on the command line
    std::string_view key;    // in the colour menu
    const ColourScheme* expected;
};
const NamedScheme namedSchemes[] = {
    {"full", "\x0d", &fullColour},
    {"print", "s", &printBlackOnWhite},
    {"print-inverse", "w", &printWhiteOnBlack},
    {"black", "f", &blackBackground},
    {"white", "c", &whiteBackground},
};

TEST(ColourSchemes, EachNameAndKeySelectsItsColumnOfTheTable)
{
    for (const NamedScheme& want : namedSchemes) {
        const SchemeEntry* found = nullptr;
        for (const SchemeEntry& entry : colourSchemes)
            if (entry.name == want.name)
                found = &entry;
        ASSERT_NE(found, nullptr) << want.name;
        EXPECT_EQ(found->key, want.key) << want.name;
        for (std::size_t role = 0; role < colourRoleCount; ++role)
            EXPECT_EQ(found->roles.roles[role], want.expected->roles[role]) << want.name << ", role " << role;
    }
    EXPECT_EQ(colourSchemes.size(), std::size(namedSchemes));
    EXPECT_EQ(startScheme.roles, whiteBackground) << "the program starts on the white background";
}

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
