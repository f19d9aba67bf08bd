// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit.h"

#include "platform/screen.h"

namespace tastmod {

const GlyphFont* Kit::font(int id) const
{
    auto it = fonts_.find(id);
    return it == fonts_.end() ? nullptr : it->second;
}

int Kit::text(Screen& screen, int y, int x, int colour, int fontId, int spacing, std::string_view text) const
{
    const GlyphFont* f = font(fontId);
    if (text.empty() || !f)
        return x;
    for (unsigned char c : text) {
        if (c > f->lastCode)
            continue;
        const Glyph& g = f->glyph(c);
        if (!g.defined)
            continue;
        for (int row = 0; row < g.height; ++row) {
            std::uint32_t bits = g.rows[static_cast<std::size_t>(row)];
            if (bits == 0)
                continue;
            for (int col = 0; col < g.width; ++col)
                if ((bits >> (g.width - 1 - col)) & 1u)
                    screen.set(x + col, y + row, colour);
        }
        x += g.width + spacing;
    }
    return x;
}

int Kit::width(int fontId, int spacing, std::string_view text) const
{
    const GlyphFont* f = font(fontId);
    if (!f)
        return 0;
    int w = 0;
    for (unsigned char c : text) {
        if (c > f->lastCode || !f->glyph(c).defined)
            continue;
        w += f->glyph(c).width + spacing;
    }
    return w;
}

} // namespace tastmod
