// SPDX-License-Identifier: GPL-3.0-or-later
// The ASK page end to end: from the menu key "1" through the entry of sixteen bits to the finished
// page, its renewal with cursor up, and back to the menu.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace tastmod::test {
namespace {

// "1" opens the page at the end of the menu's first 0.4 s cycle; the sixteen bits typed with it
// are read one per 0.22 s blink cycle, so the page is complete after about 4 s.
const std::string askBits = "0110100111110000";
const std::string openAskPage = "1 " + askBits + " ";

TEST(AskPage, DrawsTheCurvesOfTheTypedSignals)
{
    HeadlessRun run(openAskPage + "wait:6");
    run.run();
    Program& p = run.program;
    EXPECT_EQ(bitsOf(p.pcmA), "01101001");
    EXPECT_EQ(bitsOf(p.pcmB), "11110000");
    EXPECT_EQ(bitsOf(p.pcmC), "01111000");
    // OOK: the carrier in cells 2 and 3, the flat base line inside cell 1 (columns 17..67).
    EXPECT_GT(run.count(71, 262, 175, 292, p.colour(colSignalA)), 2 * 100);
    EXPECT_EQ(run.count(17, 262, 67, 292, p.colour(colSignalA)), 51);
    EXPECT_EQ(run.count(17, 277, 67, 277, p.colour(colSignalA)), 51);
    // Binary ASK and DCF77 across all eight cells.
    EXPECT_GT(run.count(15, 337, 447, 367, p.colour(colSignalB)), 433);
    EXPECT_GT(run.count(15, 412, 447, 442, p.colour(colSignalC)), 433);
    // The page waits in its key loop.
    EXPECT_FALSE(menuShown(run));
}

TEST(AskPage, CurvesComeOnlyAfterAllSixteenBits)
{
    HeadlessRun run("1 011010011111 wait:6");
    run.run();
    Program& p = run.program;
    EXPECT_EQ(run.count(1, 262, 456, 292, p.colour(colSignalA)), 0);
    EXPECT_EQ(run.count(1, 337, 456, 367, p.colour(colSignalB)), 0);
    EXPECT_EQ(run.count(1, 414, 456, 462, p.colour(colSignalC)), 0);
    // The typed bits are there: four blocks of B.
    EXPECT_EQ(run.count(15, 301, 447, 320, p.colour(colSignalB)), 217 * 20);
}

TEST(AskPage, CursorUpDuringTheEntryIsAOneBit)
{
    HeadlessRun run("1 Up 000000000000000 wait:6");
    run.run();
    EXPECT_EQ(bitsOf(run.program.pcmA), "10000000");
    EXPECT_EQ(bitsOf(run.program.pcmB), "00000000");
}

TEST(AskPage, EnterAsTheFirstBitGoesBackToTheMenu)
{
    HeadlessRun run("1 Enter wait:2");
    run.run();
    EXPECT_TRUE(menuShown(run));
    EXPECT_TRUE(run.backend.toneLog().empty());
    EXPECT_EQ(bitsOf(run.program.pcmA), "00000000");
}

TEST(AskPage, KeysTypedAheadAtTheEndNeverReachTheMenu)
{
    // "x" would open the exit question (with its tune), "1" the page, "f" the colour menu.
    HeadlessRun run(openAskPage + "wait:6 x1f3 wait:3");
    run.run();
    EXPECT_TRUE(menuShown(run));
    EXPECT_TRUE(run.backend.toneLog().empty());
}

TEST(AskPage, CursorUpInTheMenuIsNoNewSignalsKey)
{
    // In the menu cursor up is an ordinary key of value 0: the exit question opens.
    HeadlessRun run(openAskPage + "wait:6 Space wait:2 Up wait:2");
    run.run();
    EXPECT_EQ(bitsOf(run.program.pcmA), "01101001");
    EXPECT_EQ(bitsOf(run.program.pcmB), "11110000");
    EXPECT_EQ(run.backend.toneLog().size(), 3u);
}

TEST(AskPage, F12OnTheFinishedPagePreparesAScreenshotAndTheNextKeyEndsThePage)
{
    HeadlessRun run(openAskPage + "wait:6 F12 wait:2 x wait:2");
    run.run();
    EXPECT_EQ(run.backend.toneLog().size(), 4u);
    EXPECT_TRUE(menuShown(run));
}

// The screen of a finished page after `more` script, for comparing a renewal with no renewal.
struct FinishedPage {
    explicit FinishedPage(const std::string& more) : run(openAskPage + more) { run.run(); }
    HeadlessRun run;
};

TEST(AskPage, CursorUpRenewsTheSignalsAndLeavesThePicturesAndTextsAlone)
{
    FinishedPage typed("wait:9");
    FinishedPage renewed("wait:6 Up wait:3");
    const Program& p = renewed.run.program;
    EXPECT_NE(bitsOf(p.pcmA) + bitsOf(p.pcmB), askBits);
    EXPECT_TRUE(sameOutsideTheSignalArea(typed.run.screen, renewed.run.screen));
    // The section label "Oszillogramme:" at y 207 keeps clear of the wiped box, which starts at
    // y 218 (a descender there would lose its last row to every renewal).
    EXPECT_EQ(typed.run.count(1, 218, 450, 218, p.colour(colForeground)), 0);
    for (std::size_t k = 1; k <= 8; ++k)
        EXPECT_EQ(p.pcmC[k], k % 2 ? p.pcmA[k] : p.pcmB[k]);
    EXPECT_FALSE(menuShown(renewed.run));
}

TEST(AskPage, CursorUpBeforeTheHandlerIsInstalledStillRenews)
{
    // The entry ends at about 4 s; the first pass of the key loop installs the handler at about 5 s.
    FinishedPage early("wait:4.3 Up wait:3");
    const Program& p = early.run.program;
    EXPECT_NE(bitsOf(p.pcmA) + bitsOf(p.pcmB), askBits);
    EXPECT_FALSE(menuShown(early.run));
}

TEST(AskPage, RenewalRedrawsTheWholeSignalAreaOverWhateverWasThere)
{
    // Same clock tick, so both draw the same random signals.
    StartedProgram overJunk;
    StartedProgram onClean;
    const int junk = 5;
    overJunk.platform.fillBox(0, 0, 639, 479, junk);
    overJunk.program.pageFor(1)->redrawSignals();
    onClean.program.pageFor(1)->redrawSignals();
    ASSERT_EQ(overJunk.program.pcmA, onClean.program.pcmA);

    auto inWipedArea = [](int x, int y) {
        return (x >= 1 && x <= 450 && y >= 218 && y <= 440) || (x >= 15 && x <= 450 && y >= 441 && y <= 462);
    };
    int differing = 0, touchedOutside = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (inWipedArea(x, y))
                differing += overJunk.screen.at(x, y) != onClean.screen.at(x, y);
            else
                touchedOutside += overJunk.screen.at(x, y) != junk;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(touchedOutside, 0);
    // All three rows and curves are there.
    const Program& p = onClean.program;
    EXPECT_EQ(onClean.count(15, 399, 447, 399, p.colour(colDcfPulse)), 433);
    EXPECT_GT(onClean.count(15, 337, 447, 367, p.colour(colSignalB)), 433);
    EXPECT_GT(onClean.count(15, 412, 447, 442, p.colour(colSignalC)), 433);
}

} // namespace
} // namespace tastmod::test
