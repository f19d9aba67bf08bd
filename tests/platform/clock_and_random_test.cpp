// SPDX-License-Identifier: GPL-3.0-or-later
// Waits in clock ticks, the virtual clock, the random generator and its clock seed.
#include "support/headless_run.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tastmod::test {
namespace {

// Checks program time and what is derived from it on a headless platform. A key script sets how
// long a run lasts, waits and key polling move the virtual clock, and clockSeconds adds that time
// to a start of day. reseedFromClock turns the reading into a seed, from which the random sequence
// follows.
TEST(Clock, WaitsLastWholeTicksRoundedToNearest)
{
    // At about 18.2 ticks a second 0.2 s is 3.6 ticks and lasts 4, while 0.02 s is 0.36 and lasts
    // none.
    const std::pair<double, int> cases[] = {{0.2, 4}, {0.12, 2}, {0.5, 9}, {0.4, 7}, {1.0, 18}, {0.02, 0}, {0.03, 1}};
    for (const auto& [seconds, ticks] : cases) {
        HeadlessRun r("wait:100");
        r.platform.waitSeconds(seconds);
        EXPECT_NEAR(r.platform.programSeconds(), ticks / ticksPerSecond, 1e-9) << seconds;
    }
}

TEST(Clock, BusyPollingJumpsTheVirtualClockToTheNextKey)
{
    HeadlessRun r("wait:3.25 x wait:1");
    Platform& p = r.platform;
    std::string key;
    // The loop has no wait of its own: readKey must advance the clock when no key is due, or it
    // would never end.
    while ((key = p.readKey()).empty()) {
    }
    EXPECT_EQ(key, "x");
    EXPECT_DOUBLE_EQ(p.programSeconds(), 3.25);
}

TEST(Clock, TheRunEndsWhenTheClockWouldPassTheScriptsEnd)
{
    HeadlessRun r("wait:1");
    Platform& p = r.platform;
    p.waitSeconds(0.5);
    try {
        // 0.5 s lasts 9 ticks and 0.6 s 11; together about 1.1 s, past the end at 1 s, where the
        // clock must then stop.
        p.waitSeconds(0.6);
        FAIL() << "the run should have ended";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_DOUBLE_EQ(p.programSeconds(), 1.0);
}

TEST(Clock, ReadsSecondsSinceMidnightInWholeTicks)
{
    HeadlessRun r("wait:5", 12 * 3600.0);
    Platform& p = r.platform;
    float at = p.clockSeconds();
    // Noon is 43200 s, but the reading is that of the last whole tick before it.
    EXPECT_FLOAT_EQ(at, 43199.957f);
    p.waitSeconds(0.01);   // no tick: the same reading
    EXPECT_EQ(p.clockSeconds(), at);
    p.waitSeconds(0.06);   // one tick on
    EXPECT_GT(p.clockSeconds(), at);
}

TEST(Random, SequenceFromAKnownSeedBitForBit)
{
    HeadlessRun r("");
    r.platform.setRandomSeed(12345);
    // The first division is an integer one and drops the lowest bit: 827533967 / 2^31 is about
    // 0.385.
    EXPECT_DOUBLE_EQ(r.platform.randomFraction(), 1655067934u / 2 / 2147483648.0);
    EXPECT_EQ(r.platform.randomSeed(), 1655067934u);
    // The comma operator draws first and reads the seed afterwards, so each line advances the
    // sequence by one step.
    EXPECT_EQ((r.platform.randomFraction(), r.platform.randomSeed()), 1242767767u);
    EXPECT_EQ((r.platform.randomFraction(), r.platform.randomSeed()), 342459380u);
    EXPECT_EQ((r.platform.randomFraction(), r.platform.randomSeed()), 2377737157u);
    r.platform.setRandomSeed(0);
    EXPECT_EQ(r.platform.randomFraction(), 0.0);
}

TEST(Random, ReseedTakesTheBitPatternOfTheClockReading)
{
    // 0x4728bff5 is the single-precision pattern of 11059189 / 256 = 43199.957, the noon reading;
    // 0x4728c100 is 43201.0.
    const std::pair<double, std::uint32_t> cases[] = {{12 * 3600.0, 0x4728bff5u}, {12 * 3600.0 + 1, 0x4728c100u}};
    for (const auto& [startOfDay, bits] : cases) {
        HeadlessRun r("", startOfDay);
        r.platform.reseedFromClock();
        EXPECT_EQ(r.platform.randomSeed(), bits) << startOfDay;
    }
}

TEST(Numbers, NumberToTextAndBack)
{
    // A number that is not negative gets a blank in place of the sign, and a fraction below one
    // loses its leading zero.
    const std::pair<double, const char*> toText[] = {{1, " 1"}, {0, " 0"}, {-2, "-2"}, {0.5, " .5"}, {1046.5, " 1046.5"}};
    for (const auto& [n, text] : toText)
        EXPECT_EQ(numberToText(n), text) << n;
    // Leading blanks are skipped and reading stops at the first character that does not fit;
    // without digits the result is 0.
    const std::pair<const char*, double> toNumber[] = {
        {"1", 1}, {" 0", 0}, {"3x", 3}, {"f", 0}, {"", 0}, {"\r", 0}, {"-", 0}, {"  12.5e1", 125}, {"9", 9}};
    for (const auto& [text, n] : toNumber)
        EXPECT_EQ(textToNumber(text), n) << text;
    // The explicit length keeps the NUL, which would otherwise end the text at once.
    EXPECT_EQ(textToNumber(std::string("\0H", 2)), 0);
}

} // namespace
} // namespace tastmod::test
