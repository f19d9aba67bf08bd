// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of a PCM signal: keys become bits in the order typed, "0" is the only 0, Enter leaves
// at once, and the blinking prompt leaves nothing behind.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace tastmod::test {
namespace {

TEST(PcmEntry, KeysTypedAheadGiveTheBitsInOrder)
{
    StartedProgram run("10110010 wait:600");
    run.program.framework.enterPcmA();
    EXPECT_EQ(bitsOf(run.program.pcmA), "10110010");
    for (int k = 1; k <= 8; ++k) {
        const bool block = run.pixel(15 + 54 * (k - 1) + 27, 237) == run.program.colour(colSignalA);
        EXPECT_EQ(block, "10110010"[k - 1] == '1') << "bit " << k;
    }
}

TEST(PcmEntry, EveryKeyButZeroIsAOne)
{
    // Cursor up is no trap during the entry, F5 delivers two characters, F12 goes to its trap.
    StartedProgram run("0 Up a Space Esc F12 F5 0 Right wait:600");
    run.program.framework.enterPcmA();
    EXPECT_EQ(bitsOf(run.program.pcmA), "01111101");
    // Each cell is labelled "1" or "0" as if that digit had been typed.
    StartedProgram digits("01111101 wait:600");
    digits.program.framework.enterPcmA();
    const int colour = run.program.colour(colSignalA);
    EXPECT_EQ(pixelsOf(run.screen, 0, 218, 456, 262, colour), pixelsOf(digits.screen, 0, 218, 456, 262, colour));
}

TEST(PcmEntry, SignalBGoesToRowB)
{
    StartedProgram run("00001111 wait:600");
    run.program.framework.enterPcmB();
    EXPECT_EQ(bitsOf(run.program.pcmB), "00001111");
    // Blocks over columns 231..447, the line of the zeros from 15 up to the first block.
    EXPECT_EQ(run.count(15, 301, 447, 321, run.program.colour(colSignalB)), 217 * 21 + 216);
    EXPECT_EQ(run.count(0, 218, 639, 262, run.program.colour(colSignalB)), 0);
}

TEST(PcmEntry, EnterAsFirstKeyLeavesWithAnEmptyRow)
{
    StartedProgram run("Enter 1 wait:600");
    EXPECT_THROW(run.program.framework.enterPcmA(), MenuJump);
    // Neither a cell nor a left-over "?" in the signal area.
    EXPECT_EQ(run.count(0, 218, 456, 462, run.program.colour(colSignalA)), 0);
    EXPECT_EQ(bitsOf(run.program.pcmA), "00000000");
    // The key after Enter stays for the menu.
    EXPECT_TRUE(run.platform.keyWaiting());
}

TEST(PcmEntry, EnterAfterSomeBitsLeavesThemDrawn)
{
    StartedProgram run("110 Enter wait:600");
    EXPECT_THROW(run.program.framework.enterPcmA(), MenuJump);
    EXPECT_EQ(bitsOf(run.program.pcmA), "11000000");
    // Two blocks over columns 15..123, then the zero line up to 177.
    EXPECT_EQ(run.count(15, 227, 447, 247, run.program.colour(colSignalA)), 109 * 21 + 54);
}

TEST(PcmEntry, NoPromptRemainsInAFinishedRow)
{
    StartedProgram entered("01100101 wait:600");
    entered.program.framework.enterPcmA();

    // The row drawn by hand: a 0 is the 0-line under its cell, a 1 the block over it, each with
    // its digit at x 40 in its cell.
    StartedProgram drawn;
    const int colour = entered.program.colour(colSignalA);
    for (int k = 0; k < 8; ++k) {
        const char bit = "01100101"[k];
        const int left = 15 + 54 * k;
        drawn.platform.fillBox(left, bit == '0' ? 247 : 227, left + 54, 247, colour);
        drawn.platform.kitTextAt(left + 25, 249, colour, KitFont::letters, 1, std::string(1, bit));
    }
    EXPECT_EQ(pixelsOf(entered.screen, 0, 17, 639, 479, colour), pixelsOf(drawn.screen, 0, 17, 639, 479, colour));
}

// The screen while the first "?" is shown, caught by a trap handler in the middle of the blink.
struct BlinkCapture {
    std::vector<std::uint8_t> pixels;
    bool captionShown = false;
};

BlinkCapture captureFirstBlink(int page, void (PageFramework::*enter)())
{
    // The first cycle reads at 0, shows from 0.11 s to 0.22 s; F12 at 0.15 s catches it.
    StartedProgram run("wait:0.15 F12 wait:1 00000000 wait:600", page);
    BlinkCapture capture;
    run.platform.setKeyTrapHandler(KeyTrap::F12, [&] { capture.pixels = run.screen.pixels(); });
    (run.program.framework.*enter)();
    const int colour = enter == &PageFramework::enterPcmA ? run.program.colour(colSignalA) : run.program.colour(colSignalB);
    capture.captionShown = run.count(458, 218, 639, 320, colour) > 0;
    return capture;
}

int countIn(const std::vector<std::uint8_t>& pixels, int x1, int y1, int x2, int y2, int colour)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += pixels[static_cast<std::size_t>(y * 640 + x)] == colour;
    return n;
}

PixelSet pixelsIn(const std::vector<std::uint8_t>& pixels, int x1, int y1, int x2, int y2, int colour)
{
    PixelSet set;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (pixels[static_cast<std::size_t>(y * 640 + x)] == colour)
                set.insert({x, y});
    return set;
}

TEST(PcmEntry, PromptBlinksInTheCellAndTheLetterInTheBottomBar)
{
    struct Case {
        int page;
        void (PageFramework::*enter)();
        int labelY;
        const char* letter;
        bool captions;
    };
    const Case cases[] = {
        {1, &PageFramework::enterPcmA, 249, "A", false},
        {1, &PageFramework::enterPcmB, 324, "B", false},
        {2, &PageFramework::enterPcmA, 249, "A", false},
        {3, &PageFramework::enterPcmA, 249, "L", true},
        {3, &PageFramework::enterPcmB, 324, "R", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        BlinkCapture capture = captureFirstBlink(c.page, c.enter);
        ASSERT_FALSE(capture.pixels.empty());
        EXPECT_EQ(capture.captionShown, c.captions);

        // What the "?" and the letter look like on their own, for comparison.
        StartedProgram reference;
        const int colour = c.enter == &PageFramework::enterPcmA ? reference.program.colour(colSignalA) : reference.program.colour(colSignalB);
        reference.platform.kitTextAt(40, c.labelY, colour, KitFont::letters, 1, "?");
        reference.platform.kitTextAt(360, 466, colour, KitFont::symbols, 1, c.letter);
        EXPECT_EQ(countIn(capture.pixels, 15, c.labelY, 69, c.labelY + 12, colour),
                  reference.count(15, c.labelY, 69, c.labelY + 12, colour));
        EXPECT_GT(reference.count(15, c.labelY, 69, c.labelY + 12, colour), 0);
        // The letter pixel for pixel: the channel's own letter, not another.
        EXPECT_EQ(pixelsIn(capture.pixels, 340, 464, 400, 478, colour),
                  pixelsOf(reference.screen, 340, 464, 400, 478, colour));
        EXPECT_GT(reference.count(340, 464, 400, 478, colour), 0);
    }
}

} // namespace
} // namespace tastmod::test
