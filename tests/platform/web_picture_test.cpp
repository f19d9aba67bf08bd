// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's picture: colour numbers to the RGBA bytes of a canvas, row by changed row.
#include "platform/web/web_picture.h"

#include <gtest/gtest.h>

#include <array>

namespace tastmod::test {
namespace {

std::array<std::uint8_t, 4> pixel(const RgbaPicture& picture, int x, int y)
{
    const std::uint8_t* p = picture.row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::array<std::uint8_t, 4> rgba(Rgb c) { return {c.r, c.g, c.b, 255}; }

TEST(WebPicture, ConvertsThroughTheShownPaletteAndReportsTheChangedRows)
{
    Screen screen;
    screen.setBackgroundValue(1);
    screen.set(5, 7, 14);
    RgbaPicture picture;

    auto rows = picture.update(screen);
    EXPECT_EQ(rows.first, 0);
    EXPECT_EQ(rows.count, Screen::height);
    EXPECT_EQ(pixel(picture, 5, 7), rgba(standardPalette[14]));
    EXPECT_EQ(pixel(picture, 6, 7), rgba(backgroundColour(1)));
    EXPECT_NE(backgroundColour(1), standardPalette[0]);

    EXPECT_EQ(picture.update(screen).count, 0);

    screen.set(0, 100, 4);
    screen.set(639, 102, 9);
    rows = picture.update(screen);
    EXPECT_EQ(rows.first, 100);
    EXPECT_EQ(rows.count, 3);
    EXPECT_EQ(pixel(picture, 639, 102), rgba(standardPalette[9]));
    EXPECT_EQ(pixel(picture, 0, 100), rgba(standardPalette[4]));

    // A new background value recolours every pixel of colour 0.
    screen.setBackgroundValue(0);
    rows = picture.update(screen);
    EXPECT_EQ(rows.count, Screen::height);
    EXPECT_EQ(pixel(picture, 0, 479), rgba(backgroundColour(0)));
    EXPECT_EQ(pixel(picture, 5, 7), rgba(standardPalette[14]));
}

TEST(WebPicture, EveryColourNextToEveryOther)
{
    // Row 3 holds all 256 ordered pairs of colour numbers, one pair at each even column.
    Screen screen;
    screen.setBackgroundValue(5);
    for (int i = 0; i < 256; ++i) {
        screen.set(2 * i, 3, i & 15);
        screen.set(2 * i + 1, 3, i >> 4);
    }
    RgbaPicture picture;
    picture.update(screen);
    const auto palette = screen.palette();
    for (int x = 0; x < 512; ++x)
        ASSERT_EQ(pixel(picture, x, 3), rgba(palette[screen.at(x, 3)])) << x;
}

TEST(WebPicture, RunsOfOneColourOfEveryLengthAndPlace)
{
    // Each row holds runs of one length, starting at a shifting column, so runs cover whole blocks
    // of eight pixels, end inside one or start inside one; a single odd pixel sits in a uniform
    // block too.
    Screen screen;
    screen.setBackgroundValue(2);
    for (int y = 0; y < 40; ++y) {
        const int length = 1 + y % 20;
        for (int x = 0; x < Screen::width; ++x)
            screen.set(x, y, ((x + y) / length) % 16);
    }
    screen.set(333, 45, 12);
    RgbaPicture picture;
    picture.update(screen);
    const auto palette = screen.palette();
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < Screen::width; ++x)
            ASSERT_EQ(pixel(picture, x, y), rgba(palette[screen.at(x, y)])) << x << ", " << y;
}

} // namespace
} // namespace tastmod::test
