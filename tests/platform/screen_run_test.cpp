// SPDX-License-Identifier: GPL-3.0-or-later
// A run of plot points is written with one check of its box; it must set exactly the pixels that
// rounding every point as a double (ties to even) and setting it one by one sets, whether the box
// lies on the screen or crosses its edges, and also for points that are far away or not numbers.
#include "platform/platform.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tastmod::test {
namespace {

// `xs` and `ys` are read in step and must have the same length.
struct RunCase {
    const char* name;
    std::vector<float> xs, ys;
};

// The smallest box around the points, which setRun and runIndices take from their caller. It needs
// at least one point, as it starts from the first.
Screen::RunBox boxOf(const RunCase& c)
{
    Screen::RunBox box{c.xs[0], c.ys[0], c.xs[0], c.ys[0]};
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
        // fmin and fmax return the other operand when one is not a number, so such a point leaves
        // the box's edges numeric; std::min and std::max give no such promise.
        box.left = std::fmin(box.left, c.xs[i]);
        box.right = std::fmax(box.right, c.xs[i]);
        box.top = std::fmin(box.top, c.ys[i]);
        box.bottom = std::fmax(box.bottom, c.ys[i]);
    }
    return box;
}

TEST(ScreenRun, SetsThePixelsThatRoundingEachPointAsADoubleSets)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Edge values sit on both sides of the rounding limit: -0.5 rounds to 0 and 639.49997 to 639,
    // both on the screen, while -0.50001 rounds to -1 and 639.5 to the even 640, both off it. The
    // last case has 11 points, so a group of eight leaves three over.
    const RunCase cases[] = {
        {"ties go to the even pixel", {0.5f, 1.5f, 2.5f, 3.5f, 4.49999f, 100.5f, 101.5f, 9.f, 10.f},
         {7.5f, 8.5f, 9.5f, 10.5f, 11.5f, 12.5f, 13.5f, 14.50001f, 15.49999f}},
        {"the screen's edges", {-0.5f, 639.49997f, 0.f, 639.f, 320.f, 320.f},
         {-0.5f, 479.49997f, 479.f, 0.f, -0.5f, 479.49997f}},
        {"just off the edges", {-0.50001f, 639.5f, 10.f, 10.f, 639.5f}, {10.f, 10.f, -0.50001f, 479.5f, 479.5f}},
        {"a curve across the left edge", {-3.f, -2.1f, -1.2f, -0.3f, 0.6f, 1.5f, 2.4f},
         {20.f, 21.5f, 23.f, 24.5f, 26.f, 27.5f, 29.f}},
        {"far away and not numbers", {5.f, 1e30f, -1e30f, nan, 7.f, inf, 8.f}, {5.f, 5.f, 6.f, 6.f, nan, 6.f, -inf}},
        {"a long run of eight and more", {10.1f, 11.2f, 12.3f, 13.4f, 14.5f, 15.6f, 16.7f, 17.8f, 18.9f, 19.5f, 20.5f},
         {30.5f, 31.5f, 32.5f, 33.5f, 34.4f, 35.6f, 36.5f, 37.5f, 38.5f, 39.5f, 40.5f}},
    };
    for (const RunCase& c : cases) {
        Screen run, single;
        run.setRun(c.xs.data(), c.ys.data(), c.xs.size(), boxOf(c), 27);
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            // Widening float to double is exact, so this path rounds the very values the run was
            // given. Comparisons with a NaN are false, so the check below also drops points that
            // are not numbers.
            double x = c.xs[i], y = c.ys[i];
            // Far-away points miss the screen either way (and would not fit an int).
            if (std::fabs(x) < 1e6 && std::fabs(y) < 1e6)
                single.set(roundHalfEven(x), roundHalfEven(y), 27);
        }
        EXPECT_EQ(run.pixels(), single.pixels()) << c.name;
    }
}

TEST(ScreenRun, IndicesWorkedOutOnceSetTheSamePixelsAsTheRun)
{
    const RunCase cases[] = {
        {"ties and a long run", {0.5f, 1.5f, 2.5f, 3.5f, 4.49999f, 100.5f, 101.5f, 9.f, 10.f, 11.f},
         {7.5f, 8.5f, 9.5f, 10.5f, 11.5f, 12.5f, 13.5f, 14.50001f, 15.49999f, 16.f}},
        {"the screen's edges", {-0.5f, 639.49994f, 0.f, 639.f, 320.f, 320.f},
         {-0.5f, 479.49997f, 479.f, 0.f, -0.5f, 479.49997f}},
    };
    for (const RunCase& c : cases) {
        Screen run, indexed;
        run.setRun(c.xs.data(), c.ys.data(), c.xs.size(), boxOf(c), 27);
        std::vector<std::uint32_t> at(c.xs.size());
        ASSERT_TRUE(Screen::runIndices(c.xs.data(), c.ys.data(), c.xs.size(), boxOf(c), at.data())) << c.name;
        // Drawn in 11 first and then in 27 from the same indices. A pixel the second pass missed
        // would keep 11 and differ from the run, so the indices must survive being used.
        indexed.setIndices({at.data(), at.size(), 0, Screen::height - 1}, 11);
        indexed.setIndices({at.data(), at.size(), 0, Screen::height - 1}, 27);
        EXPECT_EQ(run.pixels(), indexed.pixels()) << c.name << ": set again in another colour";
    }
    Screen based;
    const std::uint32_t five = 5;
    // An index is y * width + x, counted from the last member: 5 + 2 * width is the pixel (5, 2).
    based.setIndices({&five, 1, 2, 2, 2 * Screen::width}, 9);
    EXPECT_EQ(based.at(5, 2), 9) << "indices count from the base";
    const float xs[] = {-0.50001f, 3.f}, ys[] = {4.f, 4.f};
    std::uint32_t untouched[2] = {7, 7};
    // -0.50001 rounds to -1, so the box leaves the screen. runIndices then answers false and the
    // caller's first index must still be 7, even though the second point alone would fit.
    EXPECT_FALSE(Screen::runIndices(xs, ys, 2, {xs[0], 4.f, 3.f, 4.f}, untouched)) << "a box off the screen";
    EXPECT_EQ(untouched[0], 7u);
}

TEST(ScreenRun, CountsOneChangeForTheWholeRun)
{
    Screen screen;
    const float xs[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ys[] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    const auto before = screen.changeCount();
    screen.setRun(xs, ys, 10, {1, 5, 10, 5}, 3);
    // Ten points raise the count by one, not ten; an empty run must leave it alone even though its
    // box is on the screen.
    EXPECT_EQ(screen.changeCount(), before + 1);
    screen.setRun(xs, ys, 0, {1, 5, 10, 5}, 3);
    EXPECT_EQ(screen.changeCount(), before + 1) << "an empty run changes nothing";
}

TEST(ScreenClear, WipesWhateverWasDrawnSinceTheScreenWasLastClear)
{
    Screen screen;
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(Screen::width * Screen::height), 0);
    const float xs[] = {3, 4}, ys[] = {5, 5};
    const std::uint8_t row[] = {1, 2, 3};
    int drawings = 0;
    // Each drawing runs alone between two clears, so a kind of drawing that clear() failed to
    // notice can't be hidden by another one. The lambdas share one signature and capture nothing,
    // which lets them convert to plain function pointers.
    for (auto draw : std::initializer_list<void (*)(Screen&, const float*, const float*, const std::uint8_t*)>{
             [](Screen& s, const float*, const float*, const std::uint8_t*) { s.set(10, 10, 4); },
             [](Screen& s, const float*, const float*, const std::uint8_t*) { s.fill(0, 0, 5, 5, 2); },
             [](Screen& s, const float*, const float*, const std::uint8_t* r) { s.writeRow(7, 8, r, 3); },
             [](Screen& s, const float* x, const float* y, const std::uint8_t*) { s.setRun(x, y, 2, {3, 5, 4, 5}, 9); },
         }) {
        screen.clear();
        // Set between the clear and the drawing, with a new value each round, so a changed
        // background can't pass for a drawn pixel or hide one.
        screen.setBackgroundValue(++drawings);   // the background value is no pixel
        draw(screen, xs, ys, row);
        // Without this check, a drawing that set no pixel would let the comparison after the
        // second clear pass without proving anything.
        EXPECT_NE(screen.pixels(), blank) << "drawing " << drawings;
        screen.clear();
        EXPECT_EQ(screen.pixels(), blank) << "drawing " << drawings;
    }
}

} // namespace
} // namespace tastmod::test
