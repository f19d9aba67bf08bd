// SPDX-License-Identifier: GPL-3.0-or-later
// The page frame and the key loop of a finished page, called directly.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace tastmod::test {
namespace {

TEST(PageFrame, OnlyPagesOneAndThreeHavePhasorDiagrams)
{
    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        StartedProgram run("wait:600", page);
        run.program.framework.drawSectionLabels();
        const int fg = run.program.colour(colForeground);
        EXPECT_EQ(run.count(462, 18, 639, 31, fg) > 0, page != 2);
        EXPECT_GT(run.count(5, 18, 200, 31, fg), 0);
        EXPECT_GT(run.count(5, 207, 200, 220, fg), 0);
        EXPECT_GT(run.count(462, 207, 639, 220, fg), 0);
    }
}

TEST(PageFrame, DividersSplitTheScreenIntoFourQuadrants)
{
    StartedProgram run;
    run.program.framework.drawPageFrame();
    const int fg = run.program.colour(colForeground);
    EXPECT_EQ(run.count(457, 17, 457, 462, fg), 446);
    EXPECT_EQ(run.count(1, 205, 638, 205, fg), 638);
    EXPECT_EQ(run.count(0, 0, 639, 479, fg), 446 + 638 - 1);
}

TEST(PageFrame, NewSignalsKeyDoesNothingWithoutAPage)
{
    // Before any page, cursor up is an ordinary key of the menu: of value 0, it opens the exit
    // question (with its tune) and renews nothing.
    HeadlessRun run("Up wait:2");
    run.run();
    EXPECT_EQ(run.program.framework.currentRecord(), nullptr);
    EXPECT_EQ(bitsOf(run.program.pcmA) + bitsOf(run.program.pcmB), std::string(16, '0'));
    EXPECT_EQ(run.count(1, 218, 450, 440, run.program.colour(colSignalA)), 0);
    EXPECT_EQ(run.backend.toneLog().size(), 3u);
}

TEST(PageKeyLoop, BlinksTheKeySymbolAndReturnsOnAKeyWithTheSymbolHidden)
{
    // F12 at 0.7 s falls into the first half second in which the symbol is shown; the test's own
    // handler catches the screen then (the loop installs the print handler only after that pass).
    StartedProgram run("wait:0.7 F12 wait:0.6 x wait:600");
    std::vector<std::uint8_t> shown;
    run.platform.setKeyTrapHandler(KeyTrap::F12, [&] { shown = run.screen.pixels(); });
    // The loop hides the symbol and looks for a key at least once a second: "x" at 1.3 s ends
    // the page within a second.
    EXPECT_THROW(run.program.framework.endPage(), MenuJump);
    EXPECT_GE(run.platform.programSeconds(), 1.3);
    EXPECT_LE(run.platform.programSeconds(), 2.3);

    const int barText = run.program.colour(colBarText);
    StartedProgram symbol;
    symbol.platform.kitTextAt(158, 468, barText, KitFont::symbols, 1, "\x15");
    symbol.platform.kitTextAt(156, 466, barText, KitFont::symbols, 1, "\x12");
    const PixelSet expected = pixelsOf(symbol.screen, 150, 464, 179, 479, barText);
    ASSERT_FALSE(expected.empty());

    ASSERT_FALSE(shown.empty());
    PixelSet shownSymbol;
    for (int y = 464; y <= 479; ++y)
        for (int x = 150; x <= 179; ++x)
            if (shown[static_cast<std::size_t>(y * 640 + x)] == barText)
                shownSymbol.insert({x, y});
    EXPECT_EQ(shownSymbol, expected);

    EXPECT_TRUE(pixelsOf(run.screen, 150, 464, 179, 479, barText).empty());
    // The hints and the separator at x 180.
    EXPECT_GT(run.count(5, 466, 149, 478, barText), 0);
    EXPECT_GT(run.count(200, 466, 480, 478, barText), 0);
    EXPECT_EQ(run.count(180, 464, 180, 478, run.program.colour(colForeground)), 15);
}

TEST(PageKeyLoop, WipesTheEntryPromptButNotTheMenuField)
{
    // The entry of A draws the prompt; its eight bits are typed ahead, and "x" ends the page.
    StartedProgram run("00000000x wait:600");
    run.program.framework.enterPcmA();
    const int barText = run.program.colour(colBarText);
    const PixelSet menuField = pixelsOf(run.screen, 485, 464, 639, 479, barText);
    ASSERT_FALSE(menuField.empty());
    ASSERT_FALSE(pixelsOf(run.screen, 0, 464, 484, 479, barText).empty());
    EXPECT_THROW(run.program.framework.endPage(), MenuJump);
    EXPECT_EQ(pixelsOf(run.screen, 485, 464, 639, 479, barText), menuField);

    // Left of the field only the key hints remain.
    StartedProgram hintsOnly("x wait:600");
    EXPECT_THROW(hintsOnly.program.framework.endPage(), MenuJump);
    EXPECT_EQ(pixelsOf(run.screen, 0, 464, 484, 479, barText), pixelsOf(hintsOnly.screen, 0, 464, 484, 479, barText));
    EXPECT_EQ(run.count(485, 464, 485, 478, run.program.colour(colForeground)), 15);
    EXPECT_EQ(run.count(552, 464, 552, 478, run.program.colour(colForeground)), 15);
}

} // namespace
} // namespace tastmod::test
