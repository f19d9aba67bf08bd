// SPDX-License-Identifier: GPL-3.0-or-later
// The text grid draws the characters of a grid row together, a pixel row at a time; every cell
// must hold its glyph of the ROM font in the foreground colour with the rest of the cell colour 0,
// and text must wrap and stop at the grid's edges as one character at a time would.
#include "platform/fonts/fonts.h"
#include "platform/screen.h"
#include "platform/text_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace tastmod::test {
namespace {

// The cell at (row, column) as the font says it: `colour` where the glyph is set, 0 elsewhere.
void expectCell(const Screen& screen, int row, int column, unsigned char code, int colour)
{
    const Glyph& g = romFont8x16().glyph(code);
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            bool on = g.defined && y < g.height && x < g.width && g.pixel(x, y);
            wrong += screen.at(8 * (column - 1) + x, 16 * (row - 1) + y) != (on ? colour : 0);
        }
    EXPECT_EQ(wrong, 0) << "code " << int(code) << " at row " << row << ", column " << column;
}

TEST(TextGrid, DrawsEachGlyphInItsCellWithTheRestOfTheCellColourZero)
{
    Screen screen;
    screen.fill(0, 0, 639, 479, 9);   // whatever was there goes
    TextGrid grid;
    grid.locate(3, 5);
    const std::string text = "Ag\xDB\xC4\xD9 \x81\xE1_";
    grid.print(screen, text, 14 + 16, false);   // colours count modulo 16
    for (std::size_t i = 0; i < text.size(); ++i)
        expectCell(screen, 3, 5 + static_cast<int>(i), static_cast<unsigned char>(text[i]), 14);
    EXPECT_EQ(screen.at(8 * 4 - 1, 40), 9) << "left of the text stays";
    EXPECT_EQ(screen.at(8 * (4 + static_cast<int>(text.size())), 40), 9) << "right of the text stays";
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.column(), 5 + static_cast<int>(text.size()));
}

TEST(TextGrid, WrapsPastColumnEightyAndStaysOnTheLastRow)
{
    std::string text;
    for (int i = 0; i < 170; ++i)
        text += static_cast<char>('A' + i % 26);
    struct Start {
        int row, column;
    };
    for (Start start : {Start{1, 1}, Start{2, 75}, Start{29, 70}, Start{30, 1}}) {
        Screen together, oneByOne;
        TextGrid a, b;
        a.locate(start.row, start.column);
        a.print(together, text, 12, true);
        b.locate(start.row, start.column);
        for (char c : text)
            b.print(oneByOne, std::string(1, c), 12, false);
        b.print(oneByOne, "", 12, true);
        EXPECT_EQ(together.pixels(), oneByOne.pixels()) << "from row " << start.row << ", column " << start.column;
        EXPECT_EQ(a.row(), b.row());
        EXPECT_EQ(a.column(), b.column());
    }
    Screen screen;
    TextGrid grid;
    grid.locate(2, 79);
    grid.print(screen, "xyz", 7, false);
    expectCell(screen, 2, 79, 'x', 7);
    expectCell(screen, 2, 80, 'y', 7);
    expectCell(screen, 3, 1, 'z', 7);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.column(), 2);
}

} // namespace
} // namespace tastmod::test
