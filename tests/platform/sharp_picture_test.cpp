// SPDX-License-Identifier: GPL-3.0-or-later
// The picture enlarged to the page's canvas: crisp blocks, edges blended over one device pixel.
#include "platform/sharp_picture.h"
#include "platform/web/web_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tastmod::test {
namespace {

// A screen of vertical stripes, colour 15 on even columns, 0 on odd ones; row 0 is all 15.
RgbaPicture stripes()
{
    Screen screen;
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x)
            screen.set(x, y, (x % 2 == 0 || y == 0) ? 15 : 0);
    RgbaPicture picture;
    picture.update(screen);
    return picture;
}

// The enlarged picture as the page's canvas has it after a fill: the bands put in their places.
class Canvas {
public:
    void resize(int width, int height)
    {
        sharp_.resize(width, height);
        rgba_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    }
    void fill(const RgbaPicture& picture, int first, int end)
    {
        const std::size_t rowBytes = static_cast<std::size_t>(sharp_.width()) * 4;
        int next = std::max(first, 0);
        sharp_.fill(picture, first, end, [&](const std::uint8_t* rgba, int band, int count) {
            ASSERT_EQ(band, next);
            ASSERT_GT(count, 0);
            ASSERT_LE(count, sharp_.bandRows());
            std::memcpy(&rgba_[band * rowBytes], rgba, count * rowBytes);
            next += count;
        });
        EXPECT_EQ(next, std::min(end, sharp_.height()));
    }
    const std::uint8_t* row(int y) const { return &rgba_[static_cast<std::size_t>(y) * sharp_.width() * 4]; }

private:
    SharpPicture sharp_;
    std::vector<std::uint8_t> rgba_;
};

int red(const Canvas& sharp, int x, int y) { return sharp.row(y)[x * 4]; }

TEST(SharpPicture, AtAWholeFactorEveryDevicePixelIsAScreenPixels)
{
    const RgbaPicture picture = stripes();
    Canvas sharp;
    sharp.resize(1280, 960);
    sharp.fill(picture, 0, 960);
    for (int y : {0, 1, 2, 959})
        for (int x = 0; x < 1280; ++x)
            ASSERT_EQ(red(sharp, x, y), picture.row(y / 2)[x / 2 * 4]) << x << ", " << y;
    EXPECT_EQ(sharp.row(5)[3], 255);
}

TEST(SharpPicture, BetweenFactorsABlockIsCrispAndOnlyItsEdgeBlends)
{
    // 1304 across: k is 3, a screen pixel is 2.04 device pixels. The device pixel at the centre of
    // each screen pixel shows it unblended; at most one device pixel between two blocks is mixed.
    const RgbaPicture picture = stripes();
    Canvas sharp;
    sharp.resize(1304, 978);
    sharp.fill(picture, 0, 978);
    const int white = picture.row(1)[0], black = picture.row(1)[4];
    ASSERT_NE(white, black);
    for (int sx = 0; sx < 640; ++sx) {
        const int centre = (2 * sx + 1) * 1304 / 1280;
        ASSERT_EQ(red(sharp, centre, 500), sx % 2 == 0 ? white : black) << sx;
    }
    int mixed = 0;
    for (int x = 0; x < 1304; ++x)
        if (red(sharp, x, 500) != white && red(sharp, x, 500) != black)
            ++mixed;
    EXPECT_GT(mixed, 0);
    EXPECT_LE(mixed, 639);
    // Screen row 0 is white across, and so is device row 0.
    for (int x = 0; x < 1304; ++x)
        ASSERT_EQ(red(sharp, x, 0), white) << x;
}

TEST(SharpPicture, ABandIsTheSameAsThoseRowsOfTheWhole)
{
    const RgbaPicture picture = stripes();
    Canvas whole, band;
    whole.resize(1000, 750);
    whole.fill(picture, 0, 750);
    band.resize(1000, 750);
    band.fill(picture, 0, 750);
    Screen other;
    RgbaPicture blank;
    blank.update(other);
    band.fill(blank, 0, 750);
    band.fill(picture, 101, 240);
    for (int y = 101; y < 240; ++y)
        ASSERT_EQ(0, std::memcmp(whole.row(y), band.row(y), 4000)) << y;
    EXPECT_NE(0, std::memcmp(whole.row(100), band.row(100), 4000));
}

// After screen rows change, making only the device rows deviceRows() names anew gives the same
// canvas as making it all anew: the rows a blended edge reaches are among them.
TEST(SharpPicture, TheDeviceRowsOfChangedScreenRowsAreAllThatChange)
{
    struct Size {
        int width, height;
    };
    struct Change {
        int first, end;
    };
    for (const Size size : {Size{1000, 750}, Size{1440, 1080}, Size{1280, 960}, Size{600, 450}, Size{3000, 2250}})
        for (const Change change : {Change{0, 1}, Change{17, 18}, Change{100, 133}, Change{479, 480}, Change{0, 480}}) {
            Screen screen;
            RgbaPicture before;
            before.update(screen);
            Canvas partial, whole;
            partial.resize(size.width, size.height);
            partial.fill(before, 0, size.height);
            for (int y = change.first; y < change.end; ++y)
                for (int x = 0; x < Screen::width; x += 3)
                    screen.set(x, y, 14);
            RgbaPicture after;
            after.update(screen);
            const auto rows = SharpPicture().deviceRows(0, 0);
            EXPECT_EQ(rows.first, rows.end) << "nothing before a size is given";
            SharpPicture sized;
            sized.resize(size.width, size.height);
            const auto changed = sized.deviceRows(change.first, change.end);
            ASSERT_LT(changed.first, changed.end);
            partial.fill(after, changed.first, changed.end);
            whole.resize(size.width, size.height);
            whole.fill(after, 0, size.height);
            const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
            for (int y = 0; y < size.height; ++y)
                ASSERT_EQ(0, std::memcmp(whole.row(y), partial.row(y), rowBytes))
                    << size.width << " x " << size.height << ", screen rows " << change.first << " to "
                    << change.end << ": device row " << y;
        }
}

} // namespace
} // namespace tastmod::test
