// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, boxes, circles and pixels on the in-memory screen.
#include "support/headless_run.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace tastmod::test {
namespace {

using Points = std::set<std::pair<int, int>>;

// Scans the whole screen, so comparing the set with the expected points also catches stray pixels.
// Colour 0 would return the untouched background too.
Points pixelsOf(const Screen& s, int colour)
{
    Points p;
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x)
            if (s.at(x, y) == colour)
                p.insert({x, y});
    return p;
}

struct LineCase {
    const char* name;
    double x1, y1, x2, y2;
    unsigned pattern;
    Points expected;
};

TEST(ScreenPrimitives, LinesIncludeBothEndsAndFollowThePatternFromBit15)
{
    // Bit 15 belongs to the first pixel: 0xAAAA starts 1010, giving x = 20, 22 and 24, and 0x8000
    // draws one pixel in 16. In the last case 2.5 rounds to 2, 3.5 to 4 and 0.5 to 0, so the line
    // covers three pixels.
    const std::vector<LineCase> cases = {
        {"horizontal", 10, 5, 14, 5, 0xFFFF, {{10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}}},
        {"right to left", 14, 5, 12, 5, 0xFFFF, {{12, 5}, {13, 5}, {14, 5}}},
        {"vertical", 3, 7, 3, 9, 0xFFFF, {{3, 7}, {3, 8}, {3, 9}}},
        {"single point", 4, 4, 4, 4, 0xFFFF, {{4, 4}}},
        {"diagonal", 0, 0, 3, 3, 0xFFFF, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"every other pixel", 20, 1, 25, 1, 0xAAAA, {{20, 1}, {22, 1}, {24, 1}}},
        {"pattern repeats after 16", 0, 2, 17, 2, 0x8000, {{0, 2}, {16, 2}}},
        {"ties round to even", 2.5, 0.5, 3.5, 0.5, 0xFFFF, {{2, 0}, {3, 0}, {4, 0}}},
    };
    for (const auto& c : cases) {
        HeadlessRun r("");
        r.platform.drawLine(c.x1, c.y1, c.x2, c.y2, 4, static_cast<std::uint16_t>(c.pattern));
        EXPECT_EQ(pixelsOf(r.screen, 4), c.expected) << c.name;
    }
}

TEST(ScreenPrimitives, BoxesIncludeTheirCornersAndColoursCountModulo16)
{
    HeadlessRun r("");
    r.platform.drawBox(10, 10, 13, 12, 18);  // 18 draws as 2
    Points outline = pixelsOf(r.screen, 2);
    // The box is 4 by 3, so 12 pixels less the 2 inside leave 10.
    EXPECT_EQ(outline.size(), 10u);
    EXPECT_TRUE(outline.count({10, 10}) && outline.count({13, 12}) && outline.count({13, 10}) && outline.count({10, 12}));
    EXPECT_FALSE(outline.count({11, 11}));

    r.platform.fillBox(13, 12, 10, 10, 63);  // corners in any order; 63 draws as 15
    EXPECT_EQ(r.count(10, 10, 13, 12, 15), 12);
    // The same 12 over the whole screen shows that nothing was filled outside the box.
    EXPECT_EQ(r.count(0, 0, 639, 479, 15), 12);
}

TEST(ScreenPrimitives, RadiusTwoCircleIsARoundRingOfTwelvePixels)
{
    HeadlessRun r("");
    r.platform.drawCircle(15, 49, 2, 8);
    // Four points lie 2 away along the axes, and eight are the mirror images of (2, 1); the
    // corners (2, 2) stay empty, which makes the ring round.
    Points expected = {{17, 49}, {13, 49}, {15, 51}, {15, 47}, {17, 50}, {17, 48}, {13, 50}, {13, 48},
                       {16, 51}, {14, 51}, {16, 47}, {14, 47}};
    EXPECT_EQ(pixelsOf(r.screen, 8), expected);
}

TEST(ScreenPrimitives, PixelsRoundToNearestWithTiesToEven)
{
    // Rounding halves up would turn 16.5 into 17; here it gives 16. -0.5 rounds to zero and so
    // still lands on the screen.
    const std::vector<std::pair<std::pair<double, double>, std::pair<int, int>>> cases = {
        {{15.5, 277.5}, {16, 278}}, {{16.5, 276.5}, {16, 276}}, {{20.49, 3.51}, {20, 4}}, {{-0.5, 0}, {0, 0}}};
    for (const auto& [in, out] : cases) {
        HeadlessRun r("");
        r.platform.setColours(9);
        r.platform.setPixel(in.first, in.second);
        EXPECT_EQ(r.pixel(out.first, out.second), 9) << in.first << "," << in.second;
    }
}

TEST(ScreenPrimitives, BackgroundValueShowsInColourZeroOfThePalette)
{
    // The low three bits each add 0xAA to a channel and the high three add 0x55: 7 gives 0xAA
    // throughout, 56 gives 0x55 and 63 their sum, 0xFF.
    const std::vector<std::pair<int, Rgb>> cases = {
        {0, {0, 0, 0}}, {7, {0xAA, 0xAA, 0xAA}}, {63, {0xFF, 0xFF, 0xFF}}, {1, {0, 0, 0xAA}}, {56, {0x55, 0x55, 0x55}}};
    for (const auto& [value, rgb] : cases) {
        HeadlessRun r("");
        r.platform.setColours(8, value);
        EXPECT_EQ(r.screen.palette()[0], rgb) << value;
        // Entry 12 keeps its colour, so the background value must not spill into it.
        EXPECT_EQ(r.screen.palette()[12], (Rgb{0xFF, 0x55, 0x55}));
    }
}

} // namespace
} // namespace tastmod::test
