// SPDX-License-Identifier: GPL-3.0-or-later
// The two FSK curves: whole periods per forward-channel bit (3 for a 0, 5 for a 1), so every bit
// starts and ends on the zero line; one and a half periods per back-channel 0 with half a turn
// added after every bit, so the back channel runs on without a break; and the state both leave.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace tastmod::test {
namespace {

constexpr int forwardZero = 277;
constexpr int backZero = 352;

PixelSet forwardCurve(std::string_view bits)
{
    return pixelsOf(curvesOf(2, bits, "00000000"), 0, 218, 639, 330, defaultColour(colSignalA));
}

PixelSet backCurve(std::string_view bits)
{
    return pixelsOf(curvesOf(2, "00000000", bits), 0, 300, 639, 420, defaultColour(colSignalB));
}

struct PeriodCase {
    std::string_view bits;
    int periods;
    float period;   // in pixels
};

class ForwardChannelOfEqualBits : public testing::TestWithParam<PeriodCase> {};

TEST_P(ForwardChannelOfEqualBits, IsAnUnbrokenRowOfEqualPeriods)
{
    const PeriodCase& c = GetParam();
    PixelSet curve = forwardCurve(c.bits);
    expectUnbroken(curve);
    auto [top, bottom] = std::minmax_element(curve.begin(), curve.end(),
                                             [](auto a, auto b) { return a.second < b.second; });
    EXPECT_EQ(top->second, forwardZero - 12);
    EXPECT_EQ(bottom->second, forwardZero + 12);

    // One crest and one trough per period, and each crest one period after the last.
    auto crests = runsReaching(curve, forwardZero - 12);
    EXPECT_EQ(crests.size(), static_cast<std::size_t>(c.periods));
    EXPECT_EQ(runsReaching(curve, forwardZero + 12).size(), static_cast<std::size_t>(c.periods));
    for (std::size_t i = 1; i < crests.size(); ++i)
        EXPECT_NEAR(crests[i] - crests[i - 1], c.period, 1) << "crest " << i;
    EXPECT_NEAR(crests.back() - crests.front(), c.period * (c.periods - 1), 1);
}

INSTANTIATE_TEST_SUITE_P(FskOscillogramA, ForwardChannelOfEqualBits,
                         testing::Values(PeriodCase{"00000000", 24, 18}, PeriodCase{"11111111", 40, 10.8f}));

TEST(FskOscillogramA, EveryBitStartsAndEndsOnTheZeroLineRising)
{
    for (std::string_view bits : {"01101001", "10010110", "00111010"}) {
        SCOPED_TRACE(bits);
        PixelSet curve = forwardCurve(bits);
        expectUnbroken(curve);
        auto spans = columnSpans(curve);
        for (int border = 15; border <= 447; border += 54) {
            SCOPED_TRACE(border);
            EXPECT_TRUE(curve.count({border, forwardZero}));
            // Below the zero line just before the border, above it just after: rising through it.
            if (border > 15) {
                EXPECT_GT(spans[border - 2].top, forwardZero);
            }
            if (border < 447) {
                EXPECT_LT(spans[border + 2].bottom, forwardZero);
            }
        }
    }
}

TEST(FskOscillogramA, EachBitHasItsOwnPeriod)
{
    PixelSet curve = forwardCurve("01000010");
    auto crests = runsReaching(curve, forwardZero - 12);
    // Cells 2 and 7 have five crests, the others three.
    std::array<int, 9> perCell{};
    for (int x : crests)
        ++perCell[std::min(8, (x - 15) / 54 + 1)];
    EXPECT_EQ(perCell, (std::array<int, 9>{0, 3, 5, 3, 3, 3, 3, 5, 3}));
}

TEST(FskOscillogramB, ZerosAreTwelveUnbrokenPeriods)
{
    PixelSet curve = backCurve("00000000");
    expectUnbroken(curve);
    EXPECT_EQ(runsReaching(curve, backZero - 12).size(), 12u);
    EXPECT_EQ(runsReaching(curve, backZero + 12).size(), 12u);
    // A sine of one period of 36 pixels: each crest 36 pixels after the last, across every border.
    auto crests = runsReaching(curve, backZero - 12);
    for (std::size_t i = 1; i < crests.size(); ++i)
        EXPECT_NEAR(crests[i] - crests[i - 1], 36, 1) << "crest " << i;
}

TEST(FskOscillogramB, HalfATurnAfterEveryBitKeepsTheCurveGoing)
{
    // A bit starts rising after an even number of bits and falling after an odd number, whatever
    // the bits are; the curve never breaks.
    for (std::string_view bits : {"00000000", "11111111", "01100101"}) {
        SCOPED_TRACE(bits);
        PixelSet curve = backCurve(bits);
        expectUnbroken(curve);
        auto spans = columnSpans(curve);
        for (int k = 1; k <= 8; ++k) {
            const int start = 15 + 54 * (k - 1);
            SCOPED_TRACE(k);
            EXPECT_TRUE(curve.count({start, backZero}));
            if (k % 2 == 1) {
                EXPECT_LT(spans[start + 2].bottom, backZero);
            } else {
                EXPECT_GT(spans[start + 2].top, backZero);
            }
        }
    }
}

TEST(FskOscillograms, LeaveTheStateTheNextCurveFinds)
{
    TypedPage run(2, "01101001", "10010110");
    const Program& p = run.program;
    EXPECT_EQ(p.cellX, 447);
    EXPECT_EQ(run.platform.foregroundColour(), p.colour(colSignalB));
    EXPECT_EQ(p.carrierAmplitude, 12);
    // Eight half turns of the back channel, added one by one in single precision.
    EXPECT_FLOAT_EQ(p.carrierPhase, 8 * p.pi);
}

} // namespace
} // namespace tastmod::test
