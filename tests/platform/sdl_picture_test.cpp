// SPDX-License-Identifier: GPL-3.0-or-later
// The window's picture: scale factor, placement, and the conversion of colour numbers to ARGB.
#ifdef TASTMOD_HAVE_SDL
#include "platform/sdl/sdl_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tastmod::test {
namespace {

// Checks the arithmetic that places a 640 x 480 picture in a window, then the conversion of screen
// pixels to ARGB. The sizing functions are tried with sizes just at and just beside the limit
// where a result changes. The conversion test keeps one picture through several updates, since
// each update reports the rows that differ from the one before; its steps therefore depend on
// their order.
TEST(SdlPicture, ScaleIsTheRequestedOneOrTheLargestWholeFactorThatFits)
{
    struct Case {
        int requested, width, height, expected;
    };
    // A request of 0 means choose: 1920 x 1440 holds three times 640 x 480, 1920 x 1400 only
    // twice. The result is never below 1, even where 600 x 400 cannot hold the picture. A request
    // other than 0 is kept as it is, so 3 stays 3 on 1920 x 1080 although 1440 rows do not fit.
    const std::vector<Case> cases = {
        {0, 1920, 1080, 2}, {0, 1280, 1024, 2}, {0, 1920, 1400, 2}, {0, 1920, 1440, 3},
        {0, 3840, 2160, 4}, {0, 1279, 1024, 1}, {0, 800, 600, 1},   {0, 600, 400, 1},
        {3, 1920, 1080, 3}, {1, 3840, 2160, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowScale(c.requested, c.width, c.height), c.expected)
            << c.requested << " " << c.width << "x" << c.height;
}

TEST(SdlPicture, ARequestedScaleIsReducedToTheLargestThatFits)
{
    struct Case {
        int requested, width, height, expected;
    };
    // Here the request is an upper limit: 3 on 1920 x 1040 becomes 2, because 1440 rows are too
    // many, while 1 stays 1 although 2 would fit.
    const std::vector<Case> cases = {
        {16, 1280, 984, 2}, {3, 1920, 1040, 2}, {2, 1920, 1040, 2}, {1, 1920, 1040, 1},
        {4, 3840, 2120, 4}, {5, 3840, 2120, 4}, {2, 800, 560, 1},   {3, 600, 400, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fittingScale(c.requested, c.width, c.height), c.expected)
            << c.requested << " " << c.width << "x" << c.height;
}

TEST(SdlPicture, PictureIsCentredAtTheLargestWholeFactor)
{
    EXPECT_EQ(pictureRect(640, 480), (Rect{0, 0, 640, 480}));
    // Twice the size is 1280 x 960, which leaves 640 and 120 pixels, half of them on each side.
    EXPECT_EQ(pictureRect(1920, 1080), (Rect{320, 60, 1280, 960}));
    EXPECT_EQ(pictureRect(1366, 768), (Rect{363, 144, 640, 480}));
    EXPECT_EQ(pictureRect(2560, 1440, Scaling::Whole), (Rect{320, 0, 1920, 1440}));
}

// Sharp: the largest 4:3 rectangle, the output's long side and the other rounded to a pixel, with
// the whole factor at or just above it for the nearest-neighbour step.
TEST(SdlPicture, SharpPictureIsTheLargestFourToThreeFitCentred)
{
    struct Case {
        int width, height;
        Rect expected;
        int factor;
    };
    // For 1000 x 700 the height decides: 700 * 4 / 3 is 933.3, rounded to 933, and half of the 67
    // pixels left over is rounded down to 33. The factor is rounded up: 1440 / 640 is 2.25 and
    // gives 3, while exactly 2 stays 2.
    const std::vector<Case> cases = {
        {1366, 768, {171, 0, 1024, 768}, 2},   {1024, 768, {0, 0, 1024, 768}, 2},
        {1000, 700, {33, 0, 933, 700}, 2},     {700, 900, {0, 187, 700, 525}, 2},
        {1280, 800, {106, 0, 1067, 800}, 2},   {1920, 1080, {240, 0, 1440, 1080}, 3},
        {1280, 960, {0, 0, 1280, 960}, 2},     {3840, 2160, {480, 0, 2880, 2160}, 5},
        {390, 844, {0, 275, 390, 293}, 1},     {641, 480, {0, 0, 640, 480}, 1},
        {1, 1, {0, 0, 1, 1}, 1},
    };
    for (const auto& c : cases) {
        const Rect r = pictureRect(c.width, c.height, Scaling::Sharp);
        EXPECT_EQ(r, c.expected) << c.width << "x" << c.height << ": " << r.width << "x" << r.height << " at "
                                 << r.x << "," << r.y;
        EXPECT_EQ(sharpFactor(r), c.factor) << c.width << "x" << c.height;
    }
}

TEST(SdlPicture, NearestNeighbourAloneOnlyAtWholeFactors)
{
    EXPECT_TRUE(wholeFactor({0, 0, 640, 480}));
    EXPECT_TRUE(wholeFactor({0, 0, 1280, 960}));
    EXPECT_TRUE(wholeFactor({10, 20, 1920, 1440}));
    EXPECT_FALSE(wholeFactor({0, 0, 1024, 768}));
    // One row too many is enough: both sides must be the same whole multiple.
    EXPECT_FALSE(wholeFactor({0, 0, 1280, 961}));
    EXPECT_FALSE(wholeFactor({0, 0, 390, 293}));
}

// The expected pixel, opaque: red 1, green 2, blue 3 give 0xFF010203.
std::uint32_t argb(Rgb c)
{
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

TEST(SdlPicture, ConvertsThroughTheShownPaletteAndReportsTheChangedRows)
{
    Screen screen;
    // With this value colour 0 no longer looks like entry 0 of the standard palette, so the test
    // can tell which of the two was used.
    screen.setBackgroundValue(1);
    screen.set(5, 7, 14);
    ArgbPicture picture;

    // The first update has nothing to compare with and reports every row.
    auto rows = picture.update(screen);
    EXPECT_EQ(rows.first, 0);
    EXPECT_EQ(rows.count, Screen::height);
    EXPECT_EQ(picture.row(7)[5], argb(standardPalette[14]));
    EXPECT_EQ(picture.row(7)[6], argb(backgroundColour(1)));
    EXPECT_NE(backgroundColour(1), standardPalette[0]);

    // Nothing was drawn since, so no row is reported.
    EXPECT_EQ(picture.update(screen).count, 0);

    screen.set(0, 100, 4);
    screen.set(639, 102, 9);
    rows = picture.update(screen);
    EXPECT_EQ(rows.first, 100);
    // The rows are one unbroken span: 100 and 102 changed, and 101 between them is counted too.
    EXPECT_EQ(rows.count, 3);
    EXPECT_EQ(picture.row(102)[639], argb(standardPalette[9]));

    // A new background value recolours every pixel of colour 0.
    screen.setBackgroundValue(0);
    rows = picture.update(screen);
    EXPECT_EQ(rows.count, Screen::height);
    EXPECT_EQ(picture.row(479)[0], argb(backgroundColour(0)));
    // Pixels of other colours keep theirs.
    EXPECT_EQ(picture.row(7)[5], argb(standardPalette[14]));
}

} // namespace
} // namespace tastmod::test
#endif
