// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed picture of the main menu: frame, bars, dividing line, the text-grid lines, and the
// empty lower box.
#include "shell_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace tastmod::test {
namespace {

// Text-grid cell (row, column) from 1: top left pixel (8(c-1), 16(r-1)).
int cellX(int column) { return 8 * (column - 1); }
int cellY(int row) { return 16 * (row - 1); }

// The menu in full colour, the only scheme whose bars differ from the background.
class FullColourMenu : public ::testing::Test {
protected:
    void SetUp() override { run.run(); }
    HeadlessRun run{"wait:0.5 f wait:1 Enter wait:1.5"};
    static constexpr int fg = 15, bar = 1, highlight = 14;
};

TEST_F(FullColourMenu, FrameAndFullWidthLines)
{
    EXPECT_EQ(run.count(0, 0, 639, 0, fg), 640);
    EXPECT_EQ(run.count(0, 479, 639, 479, fg), 640);
    EXPECT_EQ(run.count(0, 0, 0, 479, fg), 480);
    EXPECT_EQ(run.count(639, 0, 639, 479, fg), 480);
    for (int y : {16, 341, 463})
        EXPECT_EQ(run.count(0, y, 639, y, fg), 640) << "line at y " << y;
}

TEST_F(FullColourMenu, BarsHoldOnlyTitleAndProductLine)
{
    // Title bar: bar colour and the title text from x 45 on.
    EXPECT_EQ(run.countOther(1, 1, 638, 15, bar) - run.count(1, 1, 638, 15, fg), 0);
    EXPECT_EQ(run.count(1, 1, 44, 15, fg), 0);
    EXPECT_GT(run.count(45, 2, 638, 15, fg), 0);
    // Bottom bar: the product line from x 222 on, in the foreground colour on this first drawing.
    EXPECT_EQ(run.countOther(1, 464, 638, 478, bar) - run.count(1, 464, 638, 478, fg), 0);
    EXPECT_EQ(run.count(1, 464, 221, 478, fg), 0);
    EXPECT_GT(run.count(222, 466, 638, 478, fg), 0);
}

TEST_F(FullColourMenu, LowerBoxIsEmpty)
{
    EXPECT_EQ(run.countOther(boxLeft, boxTop, boxRight, boxBottom, 0), 0);
}

TEST_F(FullColourMenu, GridTextInItsColours)
{
    // The menu area holds text-grid text only: foreground and highlight on colour 0.
    EXPECT_EQ(run.countOther(1, 17, 638, 340, 0) - run.count(1, 17, 638, 340, fg) -
                  run.count(1, 17, 638, 340, highlight),
              0);
    // The modulation list from column 3 in the foreground colour, rows 3 to 15, none in row 7.
    for (int row : {3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15})
        EXPECT_GT(run.count(cellX(3), cellY(row), cellX(52), cellY(row) + 15, fg), 0) << "row " << row;
    for (int row : {7, 11})
        EXPECT_EQ(run.countOther(1, cellY(row), 638, cellY(row) + 15, 0), 0) << "row " << row;
    // The choice lines from column 24 in the highlight colour, rows 18 to 21; below them nothing.
    for (int row : {18, 19, 20, 21}) {
        EXPECT_GT(run.count(cellX(24), cellY(row), cellX(53) - 1, cellY(row) + 15, highlight), 0) << "row " << row;
        EXPECT_EQ(run.count(1, cellY(row), 638, cellY(row) + 15, fg), 0) << "row " << row;
    }
    EXPECT_EQ(run.countOther(1, 336, 638, 340, 0), 0);
    // "Auswahl:" at row 9, column 61, and the prompt at column 71, in the highlight colour.
    EXPECT_GT(run.count(cellX(61), cellY(9), cellX(69) - 1, cellY(9) + 15, highlight), 0);
    EXPECT_GT(run.count(cellX(71), cellY(9), cellX(72) - 1, cellY(9) + 15, highlight), 0);
    EXPECT_EQ(run.count(cellX(69), cellY(9), cellX(71) - 1, cellY(9) + 15, highlight), 0);
}

// The pixels of `colour` in the box (x1, y1)-(x2, y2), corners included.
std::set<std::pair<int, int>> pixelsIn(const HeadlessRun& run, int x1, int y1, int x2, int y2, int colour)
{
    std::set<std::pair<int, int>> set;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (run.pixel(x, y) == colour)
                set.insert({x, y});
    return set;
}

TEST(MenuScreen, ProductLineIsForegroundFirstAndSignalAFromThenOn)
{
    const int fg = 8, signalA = 1;   // the default scheme
    HeadlessRun menu("wait:1");
    menu.run();
    EXPECT_GT(menu.count(222, 464, 638, 478, fg), 0);
    EXPECT_EQ(menu.count(1, 464, 638, 478, signalA), 0);
    // The print key, handled as a page's key loop handles it, shows the same line in signal A's
    // colour.
    HeadlessRun printed("wait:1 F12 wait:1");
    printed.platform.setKeyTrapHandler(KeyTrap::F12, [&] { printed.program.shell.onPrintKey(); });
    printed.run();
    EXPECT_EQ(printed.count(222, 464, 638, 478, fg), 0);
    EXPECT_EQ(pixelsIn(printed, 222, 464, 638, 478, signalA), pixelsIn(menu, 222, 464, 638, 478, fg));
}

TEST(MenuScreen, PromptAlternatesEveryTwoTenthsOfASecond)
{
    // A cycle is two waits of 4 ticks (0.22 s): "?" stands during the second, "¿" during the
    // first wait of the next cycle.
    auto promptAt = [](const char* script) {
        HeadlessRun run(script);
        run.run();
        std::vector<int> cell;
        for (int y = cellY(9); y < cellY(10); ++y)
            for (int x = cellX(71); x < cellX(72); ++x)
                cell.push_back(run.pixel(x, y));
        return cell;
    };
    const auto firstWait = promptAt("wait:0.1"), question = promptAt("wait:0.3"),
               inverted = promptAt("wait:0.5"), questionAgain = promptAt("wait:0.7");
    const int highlight = 6;
    EXPECT_EQ(std::count(firstWait.begin(), firstWait.end(), highlight), 0);
    EXPECT_GT(std::count(question.begin(), question.end(), highlight), 0);
    EXPECT_GT(std::count(inverted.begin(), inverted.end(), highlight), 0);
    EXPECT_NE(question, inverted);
    EXPECT_EQ(question, questionAgain);
}

} // namespace
} // namespace tastmod::test
