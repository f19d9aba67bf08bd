// SPDX-License-Identifier: GPL-3.0-or-later
// Filled boxes take the fast path (clipped once, filled row by row); they must set exactly the
// pixels that setting every point of the box one by one sets, also where the box leaves the screen.
#include "platform/screen.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

struct FillCase {
    const char* name;
    int x1, y1, x2, y2;
};

TEST(ScreenFill, SetsTheSamePixelsAsPointByPointInsideAndAcrossTheEdges)
{
    const FillCase cases[] = {
        {"inside", 10, 20, 30, 25},
        {"corners in any order", 30, 25, 10, 20},
        {"one pixel", 639, 479, 639, 479},
        {"across the left and top edges", -5, -3, 4, 2},
        {"across the right and bottom edges", 630, 470, 700, 500},
        {"the whole screen and more", -100, -100, 1000, 1000},
        {"left of the screen", -20, 10, -1, 20},
        {"below the screen", 10, 480, 20, 490},
        {"one row", 0, 100, 639, 100},
        {"one column", 200, 0, 200, 479},
    };
    for (const FillCase& c : cases) {
        Screen fast, slow;
        fast.fill(c.x1, c.y1, c.x2, c.y2, 21);
        for (int y = std::min(c.y1, c.y2); y <= std::max(c.y1, c.y2); ++y)
            for (int x = std::min(c.x1, c.x2); x <= std::max(c.x1, c.x2); ++x)
                slow.set(x, y, 21);
        EXPECT_EQ(fast.pixels(), slow.pixels()) << c.name;
    }
}

TEST(ScreenFill, RowsOfColoursAreClippedLikeSinglePixels)
{
    const FillCase cases[] = {
        {"inside", 100, 50, 0, 0}, {"across the left edge", -3, 7, 0, 0}, {"across the right edge", 636, 9, 0, 0},
        {"above", 10, -1, 0, 0},   {"below", 10, 480, 0, 0},             {"right of the screen", 640, 3, 0, 0},
    };
    const std::uint8_t colours[8] = {1, 2, 3, 4, 5, 6, 7, 0x1f};
    for (const FillCase& c : cases) {
        Screen fast, slow;
        fast.writeRow(c.x1, c.y1, colours, 8);
        for (int i = 0; i < 8; ++i)
            slow.set(c.x1 + i, c.y1, colours[i]);
        EXPECT_EQ(fast.pixels(), slow.pixels()) << c.name;
    }
}

TEST(ScreenFill, CountsAsAChangeOnlyWhenItTouchesTheScreen)
{
    Screen s;
    auto before = s.changeCount();
    s.fill(-10, -10, -1, -1, 4);
    EXPECT_EQ(s.changeCount(), before);
    s.fill(0, 0, 0, 0, 4);
    EXPECT_GT(s.changeCount(), before) << "a backend must present the filled box";
    EXPECT_EQ(s.at(0, 0), 4);
}

} // namespace
} // namespace tastmod::test
