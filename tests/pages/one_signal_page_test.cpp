// SPDX-License-Identifier: GPL-3.0-or-later
// A page of one signal, made only for these tests and driven through the page framework by keys
// from the menu: the entry asks for signal A alone, row B is neither asked for nor drawn, the
// new-signals key renews A alone, and a figure's key script of the page types A alone.
#include "app/figure_pages.h"
#include "page_test_support.h"
#include "pages/framework/page_framework.h"
#include "shell/colour_schemes.h"
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace tastmod::test {
namespace {

constexpr MenuLine oneSignalMenuLines[] = {{16, "4 = eine Seite mit einem Signal"}};

constexpr PageRecord oneSignalRecord{
    .menuChoice = 4,
    .name = "one",
    .label = "ONE",
    .menuLines = oneSignalMenuLines,
    .title = {200, 2, colForeground, KitFont::symbols, 1, ">>> ein Signal <<<"},
    .phasorsLabel = false,
    .extraGridLines = {},
    .signals = 1,
    .channelA = "A",
    .channelB = "B",
    .entryCaptionA = {},
    .entryCaptionB = {},
};

// The page: its frame, the grid and the entry, then the key loop; its renewal is the framework's.
class OneSignalPage final : public DemoPage {
public:
    explicit OneSignalPage(PageFramework& framework) : frame(framework) {}
    const PageRecord& record() const override { return oneSignalRecord; }
    [[noreturn]] void show() override
    {
        frame.openPage(*this);
        frame.drawPageFrame();
        frame.drawSectionLabels();
        frame.drawPcmGrid();
        frame.captionPcmA();
        frame.enterPcmA();
        frame.captionPcmB();
        frame.enterPcmB();
        frame.endPage();
    }
    void redrawSignals() override { frame.newRandomSignals(); }

private:
    PageFramework& frame;
};

// The program with this page as its only one, run from a key script.
struct OneSignalRun {
    explicit OneSignalRun(std::string_view script)
        : backend(screen, parseScript(script, error).value_or(Script{}), 12 * 3600.0), platform(screen, backend),
          state(platform), shell(state, pages), framework(state, shell), page(framework)
    {
        EXPECT_EQ(error, "");
        pages[0] = &page;
        try {
            shell.programStart();
        } catch (const ProgramExit&) {
        }
    }
    int count(int x1, int y1, int x2, int y2, ColourRole role) const
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += screen.at(x, y) == state.colour(role);
        return n;
    }
    // The rows of the signal area that hold a base line.
    std::set<int> gridRows() const
    {
        std::set<int> rows;
        for (int y = 218; y <= 462; ++y)
            if (count(1, y, 456, y, colDiagram) > 0)
                rows.insert(y);
        return rows;
    }
    bool menuShown() const { return count(0, 341, 639, 341, colForeground) == 640; }

    std::string error;
    Screen screen;
    HeadlessBackend backend;
    Platform platform;
    SharedState state;
    std::array<DemoPage*, 1> pages{};
    Shell shell;
    PageFramework framework;
    OneSignalPage page;
};

// The box of row B and its caption: its cells, its "?" and its digits, the caption right of x 450.
int rowBPixels(const OneSignalRun& run)
{
    return run.count(1, 295, 638, 335, colSignalB);
}

const std::string openPage = "wait:0.5 4 wait:1 01101001 wait:4";

TEST(OneSignalPage, AsksForSignalAAloneAndIsFinishedAfterEightBits)
{
    OneSignalRun run(openPage);
    EXPECT_EQ(bitsOf(run.state.pcmA), "01101001");
    EXPECT_GT(run.count(15, 227, 447, 247, colSignalA), 0) << "row A";
    EXPECT_EQ(rowBPixels(run), 0) << "row B is neither asked for nor drawn";
    EXPECT_EQ(run.gridRows(), (std::set<int>{277})) << "row A's 0-line is under its bits, no line of B";
    const ScreenState& shown = run.platform.screenState();
    EXPECT_EQ(shown.kind, ScreenState::Kind::PageFinished);
    EXPECT_EQ(shown.bitsA, "01101001");
    EXPECT_EQ(shown.bitsB, "");
    EXPECT_FALSE(run.menuShown());
}

TEST(OneSignalPage, TheGridHasOnlyTheBaseLinesOfRowA)
{
    // During the entry, before any bit is typed, the signal area holds nothing but the grid.
    OneSignalRun run("wait:0.5 4 wait:2");
    EXPECT_EQ(run.gridRows(), (std::set<int>{247, 277}));
    EXPECT_EQ(run.count(15, 247, 447, 247, colDiagram), 433);
}

TEST(OneSignalPage, TheKeyAfterSignalAIsTheFinishedPagesKeyBackToTheMenu)
{
    // Were B asked for, the "0" would be its first bit.
    OneSignalRun run(openPage + " 0 wait:2");
    EXPECT_TRUE(run.menuShown());
}

TEST(OneSignalPage, TheNewSignalsKeyRenewsSignalAAlone)
{
    OneSignalRun typed(openPage);
    OneSignalRun renewed(openPage + " Up wait:3");
    EXPECT_NE(bitsOf(renewed.state.pcmA), "01101001");
    EXPECT_EQ(renewed.state.pcmB, typed.state.pcmB) << "B is left as it was";
    EXPECT_GT(renewed.count(15, 227, 447, 247, colSignalA), 0) << "row A drawn again";
    EXPECT_EQ(rowBPixels(renewed), 0);
    EXPECT_EQ(renewed.gridRows(), (std::set<int>{277}));
    EXPECT_EQ(renewed.platform.screenState().bitsB, "");
    EXPECT_FALSE(renewed.menuShown());
}

TEST(OneSignalPage, AFiguresKeysTypeSignalAAlone)
{
    const FigurePage figurePage{"one", "4", true, 1};
    for (bool given : {true, false}) {
        std::optional<FigureSignals> signals;
        if (given)
            signals = FigureSignals{"01101001", "11110000"};
        OneSignalRun run("wait:0.5 " + figureScript(figurePage, startScheme, signals, true));
        EXPECT_EQ(run.platform.screenState().kind, ScreenState::Kind::PageFinished) << given;
        if (given) {
            EXPECT_EQ(bitsOf(run.state.pcmA), "01101001");
        }
        EXPECT_EQ(rowBPixels(run), 0) << given;
        EXPECT_FALSE(run.menuShown()) << given;
    }
}

} // namespace
} // namespace tastmod::test
