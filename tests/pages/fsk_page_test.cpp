// SPDX-License-Identifier: GPL-3.0-or-later
// The FSK page end to end: from the menu key "2" through the entry of sixteen bits to the finished page,
// its renewal with cursor up, the state it shares with the ASK page, and back to the menu.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tastmod::test {
namespace {

// "2" opens the page at the end of the menu's first 0.4 s cycle; the bits are read one per blink
// cycle, so the page is complete after about 4 s.
const std::string fskBits = "0110100110010110";
const std::string openFskPage = "2 " + fskBits + " ";

TEST(FskPage, DrawsTheCurvesOfTheTypedSignals)
{
    HeadlessRun run(openFskPage + "wait:6");
    run.run();
    const Program& p = run.program;
    EXPECT_EQ(bitsOf(p.pcmA), "01101001");
    EXPECT_EQ(bitsOf(p.pcmB), "10010110");
    // Both curves across all eight cells, each within 12 pixels of its zero line.
    EXPECT_GT(run.count(15, 265, 447, 289, p.colour(colSignalA)), 433);
    EXPECT_EQ(run.count(1, 263, 456, 264, p.colour(colSignalA)) + run.count(1, 290, 456, 300, p.colour(colSignalA)), 0);
    EXPECT_GT(run.count(15, 340, 447, 364, p.colour(colSignalB)), 433);
    EXPECT_EQ(run.count(1, 337, 456, 339, p.colour(colSignalB)) + run.count(1, 365, 456, 462, p.colour(colSignalB)), 0);
    EXPECT_FALSE(menuShown(run));
}

TEST(FskPage, TheGridHasOnlyTheBaseLinesOfRowsAAndB)
{
    // During the entry, before any bit is typed, the signal area holds nothing but the grid.
    HeadlessRun run("2 wait:2");
    run.run();
    const Program& p = run.program;
    std::set<int> rows;
    for (int y = 218; y <= 462; ++y)
        if (run.count(1, y, 456, y, p.colour(colDiagram)) > 0)
            rows.insert(y);
    EXPECT_EQ(rows, (std::set<int>{247, 277, 321, 352}));
    for (int y : rows)
        EXPECT_EQ(run.count(15, y, 447, y, p.colour(colDiagram)), 433) << "y " << y;
}

TEST(FskPage, TheForwardCurveIsTheSameAfterTheAskPage)
{
    // The ASK page's binary ASK curve ends on a 1 bit and leaves the carrier phase at half a turn.
    HeadlessRun fresh(openFskPage + "wait:6");
    HeadlessRun afterAsk("1 0110100111110001 wait:6 x wait:1 " + openFskPage + "wait:6");
    fresh.run();
    afterAsk.run();
    // The whole page but the bottom bar, where the key symbol blinks in its own time.
    int differing = 0;
    for (int y = 0; y <= 462; ++y)
        for (int x = 0; x < 640; ++x)
            differing += afterAsk.screen.at(x, y) != fresh.screen.at(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(FskPage, CursorUpRenewsTheSignalsAndLeavesCircuitNoteTableAndCaptionsAlone)
{
    HeadlessRun typed(openFskPage + "wait:9");
    HeadlessRun renewed(openFskPage + "wait:6 Up wait:3");
    typed.run();
    renewed.run();
    const Program& p = renewed.program;
    EXPECT_NE(bitsOf(p.pcmA) + bitsOf(p.pcmB), fskBits);
    EXPECT_TRUE(sameOutsideTheSignalArea(typed.screen, renewed.screen));
    // Both curves are there again, drawn from the new bits.
    EXPECT_GT(renewed.count(15, 265, 447, 289, p.colour(colSignalA)), 433);
    EXPECT_GT(renewed.count(15, 340, 447, 364, p.colour(colSignalB)), 433);
    EXPECT_FALSE(menuShown(renewed));
}

TEST(FskPage, RenewalRedrawsTheWholeSignalAreaOverWhateverWasThere)
{
    // Same clock tick, so both draw the same random signals.
    StartedProgram overJunk("wait:600", 2);
    StartedProgram onClean("wait:600", 2);
    const int junk = 5;
    overJunk.platform.fillBox(0, 0, 639, 479, junk);
    overJunk.program.pageFor(2)->redrawSignals();
    onClean.program.pageFor(2)->redrawSignals();
    ASSERT_EQ(overJunk.program.pcmA, onClean.program.pcmA);
    int differing = 0, touchedOutside = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (x >= 1 && x <= 450 && y >= 218 && y <= 440)
                differing += overJunk.screen.at(x, y) != onClean.screen.at(x, y);
            else
                touchedOutside += overJunk.screen.at(x, y) != junk;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(touchedOutside, 0);
}

TEST(FskPage, EnterDuringTheEntryLeavesWithTheNewSignalsKeyOff)
{
    // A finished page first, so the handler of the new-signals key is installed; then the page
    // again, left with Enter after four bits. Cursor up in the menu is then an ordinary key of
    // value 0: it opens the exit question and renews nothing.
    HeadlessRun run(openFskPage + "wait:6 x wait:1 2 1011 Enter wait:2 Up wait:2");
    run.run();
    EXPECT_EQ(bitsOf(run.program.pcmA), "10111001");
    EXPECT_EQ(bitsOf(run.program.pcmB), "10010110");
    EXPECT_TRUE(menuShown(run));
    EXPECT_EQ(run.backend.toneLog().size(), 3u);
}

TEST(FskPage, KeysTypedAheadAtTheEndNeverReachTheMenu)
{
    // "x" would open the exit question (with its tune), "2" the page, "f" the colour menu.
    HeadlessRun run(openFskPage + "wait:6 x2f1 wait:3");
    run.run();
    EXPECT_TRUE(menuShown(run));
    EXPECT_TRUE(run.backend.toneLog().empty());
}

} // namespace
} // namespace tastmod::test
