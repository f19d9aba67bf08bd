// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_grid.h"

#include "platform/fonts/fonts.h"
#include "platform/screen.h"

#include <algorithm>
#include <array>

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
    const GlyphFont& font = romFont8x16();
    const auto colour = static_cast<std::uint8_t>(foreground & 15);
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
                const PixelMask& mask = spreadBits[glyphRow(font.glyph(c), y)];
                for (std::size_t i = 0; i < cellWidth; ++i)
                    out[i] = mask[i] & colour;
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
