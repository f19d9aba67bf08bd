// SPDX-License-Identifier: GPL-3.0-or-later
// The kit's text: widths of the glyphs the screens rely on, skipping, transparency.
#include "platform/fonts/fonts.h"
#include "platform/kit.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

// Draws text through a Kit onto a Screen and checks the advance, the pixels and the fonts behind
// them. The fixture registers three fonts under their ids before each test, since text looks its
// glyphs up by id. text returns the x after the last character, which the tests compare with glyph
// widths plus spacing. Tests that need an untouched picture or a Kit without earlier drawings make
// their own.
struct KitFixture : ::testing::Test {
    KitFixture()
    {
        kit.defineFont(KitFont::symbols, kitFont31());
        kit.defineFont(KitFont::small, kitFont32());
        kit.defineFont(KitFont::letters, kitFont35());
    }
    Kit kit;
    Screen screen;
};

TEST_F(KitFixture, FontsHaveTheHeightsCodeRangesAndSymbolsTheScreensUse)
{
    struct Case {
        const GlyphFont& font;
        int height, last, minWidth, maxWidth;
    };
    const Case cases[] = {{kitFont31(), 12, 255, 1, 19}, {kitFont32(), 8, 255, 2, 14}, {kitFont35(), 12, 225, 2, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.font.height, c.height);
        EXPECT_EQ(c.font.lastCode, c.last);
        for (int code = 0; code <= c.last; ++code) {
            const Glyph& g = c.font.glyphs[static_cast<std::size_t>(code)];
            ASSERT_TRUE(g.defined) << "font of height " << c.height << " code " << code;
            // Codes 0 and 32 and glyphs of zero width are exempt from the width limits, though
            // they must still be defined.
            if (code != 0 && code != 32 && g.width > 0) {
                EXPECT_GE(g.width, c.minWidth) << code;
                EXPECT_LE(g.width, c.maxWidth) << code;
            }
        }
    }
    const Glyph& keyCap = kitFont31().glyph(18);
    EXPECT_EQ(keyCap.width, 11);
    EXPECT_EQ(keyCap.height, 11);
    const Glyph& upArrow = kitFont31().glyph(21);
    EXPECT_EQ(upArrow.width, 7);
    EXPECT_EQ(upArrow.height, 7);
    EXPECT_EQ(kitFont35().glyph(' ').width, 3);
    EXPECT_EQ(kitFont35().glyph('0').width, 6);
    EXPECT_EQ(kitFont35().glyph('1').width, 4);
}

TEST_F(KitFixture, FontThirtyFivePlaceholderIsOneDotThreeWide)
{
    // Code 200 lies within font 35's range, which ends at 225, so it has a glyph and is not
    // skipped.
    const Glyph& g = kitFont35().glyph(200);
    EXPECT_EQ(g.width, 3);
    int dots = 0;
    for (int r = 0; r < g.height; ++r)
        for (int c = 0; c < g.width; ++c)
            dots += g.pixel(c, r);
    EXPECT_EQ(dots, 1);
}

TEST_F(KitFixture, WidthsAddSpacingAfterEachCharacterAndSkipCodesPastTheLast)
{
    // Spacing follows the last character as well: 3 + 1 + 6 + 1 = 11.
    EXPECT_EQ(kit.width(KitFont::letters, 1, " 0"), 3 + 1 + 6 + 1);
    EXPECT_EQ(kit.width(KitFont::letters, 1, "01"), 6 + 1 + 4 + 1);
    // The literal is split because a hex escape would take the 1 as a further digit. The skipped
    // code must add neither width nor spacing.
    EXPECT_EQ(kit.width(KitFont::letters, 1, "0\xe4" "1"), kit.width(KitFont::letters, 1, "01"))
        << "228 lies past font 35's last code";
    EXPECT_EQ(kit.text(screen, {100, 10}, 4, KitFont::letters, 1, "\xfe\xff"), 100) << "skipped without moving";
    // The count is compared with that of a new screen, so the test does not depend on where
    // counting starts.
    EXPECT_EQ(screen.changeCount(), Screen().changeCount()) << "nothing drawn";
}

TEST_F(KitFixture, ClearBitsLeaveTheScreenAloneAndColoursCountModulo16)
{
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            screen.set(x, y, 3);
    // 63 = 3 * 16 + 15, so the text must appear in colour 15.
    kit.text(screen, {2, 2}, 63, KitFont::symbols, 1, "Hi");
    int white = 0, cyan = 0, other = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y) {
            int c = screen.at(x, y);
            white += c == 15;
            cyan += c == 3;
            other += c != 15 && c != 3;
        }
    EXPECT_GT(white, 10);
    // The filled box has 40 * 20 = 800 pixels; more than 600 must keep colour 3, which fails if
    // the cells' background is painted.
    EXPECT_GT(cyan, 600);
    EXPECT_EQ(other, 0);
}

TEST_F(KitFixture, ControlCodesDrawTheirGlyphsAndUnknownFontsDrawNothing)
{
    // Code 13 is a glyph like others here and not a line break, so x advances by its width and the
    // spacing.
    int after = kit.text(screen, {100, 100}, 4, KitFont::symbols, 1, "\x0d");
    EXPECT_EQ(after, 100 + kitFont31().glyph(13).width + 1);
    // An id without a font leaves x where it was, and so does an empty text.
    EXPECT_EQ(kit.text(screen, {200, 200}, 4, static_cast<KitFont>(33), 1, "abc"), 200);
    EXPECT_EQ(kit.text(screen, {200, 200}, 4, KitFont::symbols, 1, ""), 200);
}

// A text's pixels are worked out once and set again at every place it is drawn: partly off the
// screen they are clipped one by one, and drawn again they are the same.
TEST_F(KitFixture, TextDrawnAgainAnywhereIsTheSameAsItsFirstDrawingMovedThere)
{
    constexpr std::string_view text = "Amplitude 1";
    Screen first;
    Kit fresh;
    fresh.defineFont(KitFont::symbols, kitFont31());
    const int end = fresh.text(first, {200, 100}, 14, KitFont::symbols, 1, text);
    // The first place repeats the reference; the others cross the left edge, the lower right
    // corner and the top edge, or start at the origin.
    for (const Point p : {Point{200, 100}, Point{-7, 3}, Point{600, 470}, Point{5, -4}, Point{0, 0}}) {
        Screen again;
        // end - 200 is the advance of the text, which must not shrink when part of it is clipped.
        EXPECT_EQ(kit.text(again, p, 14, KitFont::symbols, 1, text), p.x + end - 200);
        for (int y = 0; y < Screen::height; ++y)
            for (int x = 0; x < Screen::width; ++x) {
                // Maps a pixel back to the reference drawing: for p = (-7,3), pixel (0,3)
                // corresponds to (207,100).
                const int fx = x - p.x + 200, fy = y - p.y + 100;
                const bool inFirst = fx >= 0 && fx < Screen::width && fy >= 0 && fy < Screen::height;
                ASSERT_EQ(again.at(x, y), inFirst ? first.at(fx, fy) : 0) << "at " << p.x << ", " << p.y;
            }
    }
    Screen changed;
    // kit has already drawn this text in this colour under this id, so pixels kept from the old
    // font would show up here. fresh32 never knew that font and gives the expected picture.
    kit.defineFont(KitFont::symbols, kitFont32());   // a font defined anew under the same id
    Screen other;
    Kit fresh32;
    fresh32.defineFont(KitFont::symbols, kitFont32());
    kit.text(changed, {200, 100}, 14, KitFont::symbols, 1, text);
    fresh32.text(other, {200, 100}, 14, KitFont::symbols, 1, text);
    EXPECT_EQ(changed.pixels(), other.pixels()) << "the new font's glyphs, not the old font's";
}

TEST(RomFont, CoversCodePage437InEightBySixteenCells)
{
    const GlyphFont& f = romFont8x16();
    // Code 0 is left out, so nothing is demanded of its glyph.
    for (int code = 1; code < 256; ++code) {
        const Glyph& g = f.glyphs[static_cast<std::size_t>(code)];
        ASSERT_TRUE(g.defined) << code;
        EXPECT_EQ(g.width, 8) << code;
        EXPECT_EQ(g.height, 16) << code;
    }
    auto inked = [&](int code) {
        int n = 0;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 8; ++c)
                n += f.glyph(static_cast<std::uint8_t>(code)).pixel(c, r);
        return n;
    };
    // The braces turn the characters into int, because a braced list in a range-for needs a single
    // element type.
    for (int code : {int{'A'}, int{'z'}, int{'?'}, 168, 132, 148, 129, 142, 153, 154, 225, 196, 217})
        EXPECT_GT(inked(code), 4) << code;
    EXPECT_EQ(inked(' '), 0);
}

} // namespace
} // namespace tastmod::test
