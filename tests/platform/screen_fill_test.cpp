// SPDX-License-Identifier: GPL-3.0-or-later
// Filled boxes take the fast path (clipped once, filled row by row); they must set exactly the
// pixels that setting every point of the box one by one sets, also where the box leaves the screen.
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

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

// A fill skips the rows that hold only its colour since the last fill; whatever draws in such a
// row must make the next fill wipe it.
TEST(ScreenFill, FillsAgainEveryRowDrawnInSinceTheLastFill)
{
    static constexpr float xs[] = {30, 31}, ys[] = {12, 12};
    static constexpr std::uint32_t at[] = {12 * Screen::width + 40};
    static constexpr std::uint8_t row[] = {1, 2, 3};
    using Draw = void (*)(Screen&);
    const std::pair<const char*, Draw> drawings[] = {
        {"a point", [](Screen& s) { s.set(20, 12, 4); }},
        {"a row of colours", [](Screen& s) { s.writeRow(25, 12, row, 3); }},
        {"a run", [](Screen& s) { s.setRun(xs, ys, 2, {30, 12, 31, 12}, 5); }},
        {"indices", [](Screen& s) { s.setIndices({at, 1, 12, 12}, 6); }},
        {"a box of another colour", [](Screen& s) { s.fill(50, 12, 52, 12, 7); }},
        {"a box reaching past the filled one", [](Screen& s) { s.fill(95, 11, 110, 13, 3); }},
        {"a clear screen", [](Screen& s) { s.clear(); }},
    };
    for (const auto& [name, draw] : drawings) {
        Screen screen, expected;
        screen.fill(10, 10, 100, 14, 3);
        screen.fill(10, 10, 100, 14, 3);   // nothing to do
        draw(screen);
        draw(expected);
        screen.fill(10, 10, 100, 14, 3);
        expected.fill(0, 0, 0, 0, 1);   // a fill elsewhere: the box's rows are filled in full
        expected.fill(10, 10, 100, 14, 3);
        for (int y = 10; y <= 14; ++y)
            for (int x = 10; x <= 100; ++x)
                ASSERT_EQ(screen.at(x, y), 3) << name << " at " << x << ", " << y;
        EXPECT_EQ(screen.at(105, 12), expected.at(105, 12)) << name << ": outside the box";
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
