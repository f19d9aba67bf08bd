// SPDX-License-Identifier: GPL-3.0-or-later
// The OOK and binary ASK curves: straight line for OOK zeros, an unbroken sine of 64 periods for
// ones, binary ASK ones as the mirror image of zeros, and kinks (never jumps) where a bit changes.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace tastmod::test {
namespace {

PixelSet ookCurve(std::string_view bits)
{
    return pixelsOf(curvesOf(1, bits, "00000000"), 0, 218, 639, 340, defaultColour(colSignalA));
}

PixelSet binaryAskCurve(std::string_view bits)
{
    return pixelsOf(curvesOf(1, "00000000", bits), 0, 300, 639, 420, defaultColour(colSignalB));
}

TEST(OokOscillogram, ZerosAreAStraightLineOnTheBaseLine)
{
    PixelSet expected;
    for (int x = 15; x <= 447; ++x)
        expected.insert({x, 277});
    EXPECT_EQ(ookCurve("00000000"), expected);
}

TEST(OokOscillogram, OnesAreAnUnbrokenSineOf64Periods)
{
    PixelSet curve = ookCurve("11111111");
    expectUnbroken(curve);
    auto [top, bottom] = std::minmax_element(curve.begin(), curve.end(),
                                             [](auto a, auto b) { return a.second < b.second; });
    EXPECT_EQ(top->second, 265);
    EXPECT_EQ(bottom->second, 289);
    EXPECT_EQ(runsReaching(curve, 265).size(), 64u);
    EXPECT_EQ(runsReaching(curve, 289).size(), 64u);
}

TEST(OokOscillogram, EachBitKeysItsOwnCell)
{
    PixelSet curve = ookCurve("01000010");
    auto spans = columnSpans(curve);
    for (int k = 1; k <= 8; ++k) {
        const bool on = k == 2 || k == 7;
        // Inside the cell, away from the shared border columns.
        for (int x = 15 + 54 * (k - 1) + 2; x <= 15 + 54 * k - 2; ++x) {
            if (!on) {
                EXPECT_EQ(spans[x].top, 277) << "x " << x;
                EXPECT_EQ(spans[x].bottom, 277) << "x " << x;
            }
        }
        if (on) {
            PixelSet cell;
            for (auto p : curve)
                if (p.first >= 15 + 54 * (k - 1) && p.first <= 15 + 54 * k)
                    cell.insert(p);
            EXPECT_EQ(runsReaching(cell, 265).size(), 8u) << "bit " << k;
        }
    }
}

TEST(BinaryAskOscillogram, OnesMirrorZerosAboutTheBaseLine)
{
    PixelSet zeros = binaryAskCurve("00000000");
    PixelSet ones = binaryAskCurve("11111111");
    expectUnbroken(zeros);
    expectUnbroken(ones);
    PixelSet mirrored;
    for (auto [x, y] : zeros)
        mirrored.insert({x, 2 * 352 - y});
    EXPECT_EQ(ones, mirrored);
    EXPECT_EQ(columnSpans(zeros)[17].top < 352, true);   // phase 0 rises first
    EXPECT_EQ(columnSpans(ones)[17].bottom > 352, true);  // phase 180° falls first
}

TEST(BinaryAskOscillogram, ABitChangeIsAKinkNeverAJump)
{
    PixelSet curve = binaryAskCurve("10101010");
    expectUnbroken(curve);
    auto spans = columnSpans(curve);
    for (int border = 69; border <= 393; border += 54) {
        SCOPED_TRACE(border);
        EXPECT_EQ(curve.count({border, 352}), 1u);
        // Both sides of the border lie on the same side of the base line: the slope reverses.
        const bool leftAbove = spans[border - 2].bottom < 352;
        const bool rightAbove = spans[border + 2].bottom < 352;
        const bool leftBelow = spans[border - 2].top > 352;
        const bool rightBelow = spans[border + 2].top > 352;
        EXPECT_TRUE((leftAbove && rightAbove) || (leftBelow && rightBelow));
    }
}

TEST(BinaryAskOscillogram, KeepsItsAmplitudeForEveryBit)
{
    PixelSet curve = binaryAskCurve("01100110");
    auto [top, bottom] = std::minmax_element(curve.begin(), curve.end(),
                                             [](auto a, auto b) { return a.second < b.second; });
    EXPECT_EQ(top->second, 340);
    EXPECT_EQ(bottom->second, 364);
    EXPECT_EQ(runsReaching(curve, 340).size(), 64u);
}

} // namespace
} // namespace tastmod::test
