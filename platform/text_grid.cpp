// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_grid.h"

#include "platform/fonts/fonts.h"
#include "platform/screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tastmod {
namespace {

constexpr int cellWidth = 8;
constexpr int cellHeight = 16;

// Eight pixels of a glyph row, column 0 the highest bit, as the eight bytes of a screen row:
// 0xFF where the glyph is set, so that a colour is put in with one AND.
using PixelMask = std::array<std::uint8_t, 8>;
constexpr std::array<PixelMask, 256> spreadBits = [] {
    std::array<PixelMask, 256> table{};
    for (unsigned bits = 0; bits < 256; ++bits)
        for (int column = 0; column < 8; ++column)
            table[bits][static_cast<std::size_t>(column)] = (bits >> (7 - column)) & 1u ? 0xFF : 0x00;
    return table;
}();

// The first eight columns of row y of a glyph, column 0 the highest bit.
std::uint8_t glyphRow(const Glyph& g, int y)
{
    if (!g.defined || y >= g.height || g.width <= 0)
        return 0;
    std::uint32_t row = g.rows[static_cast<std::size_t>(y)];
    row = g.width >= cellWidth ? row >> (g.width - cellWidth) : row << (cellWidth - g.width);
    return static_cast<std::uint8_t>(row);
}

// The first eight columns of every row of every glyph of the grid's font, worked out once: the
// menu alone prints some two thousand characters.
using GlyphRows = std::array<std::array<std::uint8_t, cellHeight>, 256>;
const GlyphRows& romFontRows()
{
    static const GlyphRows rows = [] {
        const GlyphFont& font = romFont8x16();
        GlyphRows table{};
        for (int code = 0; code < 256; ++code)
            for (int y = 0; y < cellHeight; ++y)
                table[static_cast<std::size_t>(code)][static_cast<std::size_t>(y)] =
                    glyphRow(font.glyph(static_cast<std::uint8_t>(code)), y);
        return table;
    }();
    return rows;
}

} // namespace

void TextGrid::locate(int row, int column)
{
    row_ = std::clamp(row, 1, rows);
    column_ = std::clamp(column, 1, columns);
}

void TextGrid::newLine()
{
    column_ = 1;
    if (row_ < rows)
        ++row_;
}

void TextGrid::print(Screen& screen, std::string_view text, int foreground, bool lineEnd)
{
    const GlyphRows& rows = romFontRows();
    const std::uint64_t colour = 0x0101010101010101ull * static_cast<std::uint64_t>(foreground & 15);
    // The characters that go on one grid row are drawn together, one pixel row of all of them at
    // a time; a character past column 80 wraps to the next grid row.
    while (!text.empty()) {
        if (column_ > columns)
            newLine();
        const std::size_t count = std::min(text.size(), static_cast<std::size_t>(columns - column_ + 1));
        const std::string_view part = text.substr(0, count);
        text.remove_prefix(count);
        const int left = cellWidth * (column_ - 1);
        const int top = cellHeight * (row_ - 1);
        std::uint8_t pixels[columns * cellWidth];
        for (int y = 0; y < cellHeight; ++y) {
            std::uint8_t* out = pixels;
            for (unsigned char c : part) {
                std::uint64_t eight;
                std::memcpy(&eight, spreadBits[rows[c][static_cast<std::size_t>(y)]].data(), cellWidth);
                eight &= colour;
                std::memcpy(out, &eight, cellWidth);
                out += cellWidth;
            }
            screen.writeRow(left, top + y, pixels, static_cast<int>(out - pixels));
        }
        column_ += static_cast<int>(count);
    }
    if (lineEnd)
        newLine();
}

} // namespace tastmod
