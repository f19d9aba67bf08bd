#include "platform/text_grid.h"

#include "platform/fonts/fonts.h"
#include "platform/screen.h"

#include <algorithm>

namespace tastmod {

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
    for (unsigned char c : text) {
        if (column_ > columns)
            newLine();
        const Glyph& g = font.glyph(c);
        int left = 8 * (column_ - 1);
        int top = 16 * (row_ - 1);
        for (int y = 0; y < 16; ++y) {
            std::uint8_t cells[8];
            for (int x = 0; x < 8; ++x) {
                bool on = g.defined && y < g.height && x < g.width && g.pixel(x, y);
                cells[x] = static_cast<std::uint8_t>(on ? foreground : 0);
            }
            screen.writeRow(left, top + y, cells, 8);
        }
        ++column_;
    }
    if (lineEnd)
        newLine();
}

} // namespace tastmod
