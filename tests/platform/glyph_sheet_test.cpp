// SPDX-License-Identifier: GPL-3.0-or-later
// The text-art sheets the fonts are drawn in.
#include "platform/fonts/fonts.h"
#include "platform/glyph_sheet.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

TEST(GlyphSheet, ParsesGlyphsOfTheirOwnWidthAndHeightAndFillsTheDefault)
{
    GlyphFont f = parseGlyphSheet(R"(
font test
height 3
last 70
; a comment
: 65 A
.#.
#.#
: 66
##
: default
#
)");
    EXPECT_EQ(f.height, 3);
    EXPECT_EQ(f.lastCode, 70);
    const Glyph& a = f.glyph('A');
    EXPECT_EQ(a.width, 3);
    EXPECT_EQ(a.height, 2);
    EXPECT_TRUE(a.pixel(1, 0));
    EXPECT_FALSE(a.pixel(1, 1));
    EXPECT_TRUE(a.pixel(2, 1));
    EXPECT_EQ(f.glyph('B').width, 2);
    EXPECT_EQ(f.glyph('C').width, 1) << "the default fills codes up to the last";
    EXPECT_FALSE(f.glyph(71).defined) << "but not past it";
}

TEST(GlyphSheet, RejectsMalformedSheetsWithTheLine)
{
    const char* bad[] = {
        "height 2\n: 65\n##\n#\n",        // rows of one glyph differ
        "height 2\n: 300\n#\n",           // code out of range
        "height 2\n: 65\n#\n: 65\n#\n",   // defined twice
        "height 2\n: 65\nxx\n",           // not a row
        "height 2\n: 65\n",               // no rows
    };
    for (const char* sheet : bad)
        EXPECT_THROW(parseGlyphSheet(sheet), GlyphSheetError) << sheet;
    try {
        parseGlyphSheet("height 2\n: 65\n##\n#\n");
    } catch (const GlyphSheetError& e) {
        EXPECT_NE(std::string(e.what()).find("line 4"), std::string::npos) << e.what();
    }
}

// Font 35 labels the signal area at y 207; a renewal wipes from y 218, so no glyph may reach row 11.
TEST(KitFonts, Font35StaysWithinRowsZeroToTen)
{
    const GlyphFont& font = kitFont35();
    for (int code = 0; code <= font.lastCode; ++code) {
        const Glyph& g = font.glyph(static_cast<std::uint8_t>(code));
        for (int row = 11; row < g.height; ++row)
            for (int column = 0; column < g.width; ++column)
                EXPECT_FALSE(g.pixel(column, row)) << "code " << code << " row " << row;
    }
}

} // namespace
} // namespace tastmod::test
