// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's fit and its whole factor, the rule the window and the page share.
#include "platform/picture_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace tastmod {
namespace {

TEST(PictureFit, LargestFourToThreeRectangleCentred)
{
    struct Case {
        int roomWidth, roomHeight;
        Rect expected;
    };
    const std::vector<Case> cases = {
        {640, 480, {0, 0, 640, 480}},       {1366, 768, {171, 0, 1024, 768}},  {700, 900, {0, 187, 700, 525}},
        {1280, 800, {106, 0, 1067, 800}},   {390, 844, {0, 275, 390, 293}},    {641, 480, {0, 0, 640, 480}},
        {1, 1, {0, 0, 1, 1}},               {0, 0, {0, 0, 1, 1}},              {-5, 100, {0, 50, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fourToThreeFit(c.roomWidth, c.roomHeight), c.expected) << c.roomWidth << " x " << c.roomHeight;
}

// Just below a whole factor the picture is enlarged by it and drawn smaller; at it, nearest
// neighbour alone; one pixel above it, by the next factor.
TEST(PictureFit, FactorJustBelowAtAndAboveEachWholeFactor)
{
    for (int k = 1; k <= 8; ++k) {
        const int w = 640 * k, h = 480 * k;
        const Rect at = fourToThreeFit(w, h);
        EXPECT_EQ(sharpFactor(at), k) << "at " << k;
        EXPECT_TRUE(wholeFactor(at)) << "at " << k;
        const Rect below = fourToThreeFit(w - 4, h - 3);
        EXPECT_EQ(below.width, w - 4);
        EXPECT_EQ(sharpFactor(below), k) << "just below " << k;
        EXPECT_FALSE(wholeFactor(below)) << "just below " << k;
        const Rect above = fourToThreeFit(w + 4, h + 3);
        EXPECT_EQ(above.width, w + 4);
        EXPECT_EQ(sharpFactor(above), k + 1) << "just above " << k;
        EXPECT_FALSE(wholeFactor(above)) << "just above " << k;
        // One side a pixel over is enough for the next factor.
        EXPECT_EQ(sharpFactor({0, 0, w, h + 1}), k + 1) << k;
        EXPECT_EQ(sharpFactor({0, 0, w + 1, h}), k + 1) << k;
        EXPECT_FALSE(wholeFactor({0, 0, w, h + 1}));
    }
}

} // namespace
} // namespace tastmod
