// SPDX-License-Identifier: GPL-3.0-or-later
// Random PCM signals: one reseed per renewal, A before B, ties rounded to 0, and a wipe that
// keeps to the signal area.
#include "page_test_support.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

// Follows random signals from a single draw up to the pixels. A bit comes from randomFraction
// passed through bitOfFraction, and newRandomSignals fills pcmA and pcmB and redraws their area.
// The tests build their own StartedProgram, so seed, clock and screen never carry over. Program
// time stands still unless a test waits, and several expectations rest on that.
TEST(RandomSignals, ExactHalfRoundsToZero)
{
    // Seeds whose next fraction is just below, exactly at and just above one half.
    struct Case {
        std::uint32_t seed;
        float bit;
        const char* text;
    };
    const Case cases[] = {
        {0xf4110599u, 0, " 0"},
        {0xa6b05733u, 0, " 0"},
        {0x594fa8cdu, 1, " 1"},
    };
    for (const Case& c : cases) {
        StartedProgram run;
        run.platform.setRandomSeed(c.seed);
        const PcmBit bit = bitOfFraction(run.platform.randomFraction());
        EXPECT_EQ(bit.bitValue, c.bit) << c.text;
        EXPECT_EQ(bit.bitText, c.text);
    }
}

TEST(RandomSignals, TwoRenewalsInOneClockTickGiveTheSameSignals)
{
    StartedProgram run;
    // No wait lies between the two renewals, so both reseed from the same clock reading and must
    // repeat bits and picture alike.
    run.program.framework.newRandomSignals();
    const PcmSignal a = run.program.pcmA, b = run.program.pcmB;
    const auto firstPicture = run.screen.pixels();
    run.program.framework.newRandomSignals();
    EXPECT_EQ(run.program.pcmA, a);
    EXPECT_EQ(run.program.pcmB, b);
    EXPECT_EQ(run.screen.pixels(), firstPicture);
}

TEST(RandomSignals, BContinuesTheSequenceOfAFromOneReseed)
{
    StartedProgram run;
    run.program.framework.newRandomSignals();
    std::string drawn = bitsOf(run.program.pcmA) + bitsOf(run.program.pcmB);

    // Still in the same tick, this restarts the sequence the renewal drew from. Draws 1 to 8 must
    // be A and 9 to 16 B; a second reseed before B would make B a copy of A.
    run.platform.reseedFromClock();
    std::string sequence;
    for (int k = 0; k < 16; ++k)
        sequence += bitOfFraction(run.platform.randomFraction()).bitValue == 0 ? '0' : '1';
    EXPECT_EQ(drawn, sequence);
}

TEST(RandomSignals, LaterTicksGiveOtherSignals)
{
    StartedProgram run;
    std::set<std::string> seen;
    for (int tick = 0; tick < 5; ++tick) {
        run.program.framework.newRandomSignals();
        seen.insert(bitsOf(run.program.pcmA) + bitsOf(run.program.pcmB));
        run.platform.waitSeconds(1 / ticksPerSecond);
    }
    // Single ticks may happen to give equal bits, so two different results among the five are
    // enough.
    EXPECT_GT(seen.size(), 1u);
}

TEST(RandomSignals, RenewalWipesTheSignalAreaAndNothingElse)
{
    StartedProgram run;
    const int junk = 5;
    // With every pixel set to junk first, both a spot the wipe missed and a spot it wrongly
    // touched can be counted.
    run.platform.fillBox(0, 0, 639, 479, junk);
    run.program.framework.newRandomSignals();

    EXPECT_EQ(run.count(1, 218, 450, 440, junk), 0);
    // These four boxes are the strips above, below, right and left of the wiped area
    // (1,218)-(450,440); with it they cover the whole screen.
    EXPECT_EQ(run.countOther(0, 0, 639, 217, junk), 0);
    EXPECT_EQ(run.countOther(0, 441, 639, 479, junk), 0);
    EXPECT_EQ(run.countOther(451, 218, 639, 440, junk), 0);
    EXPECT_EQ(run.countOther(0, 218, 0, 440, junk), 0);

    // Each row is exactly eight cells wide, whatever its bits.
    for (int lowY : {247, 321}) {
        const int colour = lowY == 247 ? run.program.colour(colSignalA) : run.program.colour(colSignalB);
        // 447 - 15 + 1 = 433, so the row has no gap; the pixels at 14 and 448 show that it goes no
        // further.
        EXPECT_EQ(run.count(15, lowY, 447, lowY, colour), 433);
        EXPECT_NE(run.pixel(14, lowY), colour);
        EXPECT_NE(run.pixel(448, lowY), colour);
    }
}

} // namespace
} // namespace tastmod::test
