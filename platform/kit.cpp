// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit.h"

#include "platform/screen.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace tastmod {

// Draws proportional text and remembers the set pixels of each text it has drawn. text() gets them
// from ink() and hands them to the screen in one call when their box fits; otherwise it walks the
// glyphs and clips each pixel. width() only adds up advances. Fonts are held by pointer and must
// outlive their use here.
const GlyphFont* Kit::font(KitFont id) const
{
    auto it = fonts_.find(id);
    return it == fonts_.end() ? nullptr : it->second;
}

// Stored keys are hashed through this same function, so a lookup by string_view finds them without
// building a string.
std::size_t Kit::InkHash::operator()(const InkKey& k) const
{
    const std::size_t h = std::hash<std::string_view>{}(k.text);
    return h ^ (static_cast<std::size_t>(static_cast<unsigned>(k.fontId)) * 0x9E3779B97F4A7C15ull) ^
           (static_cast<std::size_t>(static_cast<unsigned>(k.spacing)) * 0xC2B2AE3D27D4EB4Full);
}

const Kit::Ink& Kit::ink(const GlyphFont& f, KitFont fontId, int spacing, std::string_view text) const
{
    if (auto it = inks_.find(InkKey{fontId, spacing, text}); it != inks_.end())
        return it->second;
    // Emptying the store invalidates every Ink reference handed out before, so a caller must not
    // keep one across another call.
    if (inks_.size() >= mostInks)
        inks_.clear();
    // The set pixels row by row of the screen from (0, 0); moved to the ink's left edge below.
    Ink ink;
    int x = 0;
    bool placed = true;   // every pixel right of x 0 and the ink narrower than the screen
    for (unsigned char c : text) {
        if (c > f.lastCode)
            continue;
        const Glyph& g = f.glyph(c);
        if (!g.defined)
            continue;
        for (int row = 0; row < g.height; ++row) {
            std::uint32_t bits = g.rows[static_cast<std::size_t>(row)];
            if (bits == 0)
                continue;
            ink.bottom = std::max(ink.bottom, row);
            // Set bits from column 0 (the highest of the glyph's width) rightwards.
            for (; bits != 0; bits &= bits - 1) {
                // With width 8 and bits 0x81, the lowest bit has 0 trailing zeros and gives x + 7;
                // the highest has 7 and gives x.
                const int column = x + g.width - 1 - std::countr_zero(bits);
                placed = placed && column >= 0 && column < Screen::width;
                // A negative column would wrap in the unsigned offset, so 0 stands in; placed is
                // false by then and the whole list is dropped.
                ink.at.push_back(static_cast<std::uint32_t>(row * Screen::width + (column >= 0 ? column : 0)));
                ink.left = ink.at.size() == 1 ? column : std::min(ink.left, column);
                ink.right = std::max(ink.right, column);
            }
        }
        x += g.width + spacing;
    }
    // Spacing follows the last glyph too: two glyphs 8 wide with spacing 1 advance 18.
    ink.advance = x;
    if (!placed)
        ink.at.clear();   // such a text is drawn point by point
    else
        for (std::uint32_t& at : ink.at)
            at -= static_cast<std::uint32_t>(ink.left);
    return inks_.emplace(StoredKey{fontId, spacing, std::string(text)}, std::move(ink)).first->second;
}

int Kit::text(Screen& screen, Point at, int colour, KitFont fontId, int spacing, std::string_view text) const
{
    auto [x, y] = at;
    const GlyphFont* f = font(fontId);
    if (text.empty() || !f)
        return x;
    const Ink& k = ink(*f, fontId, spacing, text);
    if (k.bottom < 0)
        return x + k.advance;   // no set pixel
    if (!k.at.empty() && x + k.left >= 0 && x + k.right < Screen::width && y >= 0 && y + k.bottom < Screen::height) {
        // The last value is the screen index of the box's corner; a pixel 2 rows down and 3
        // columns right of it has the offset 2 * Screen::width + 3.
        screen.setIndices({k.at.data(), k.at.size(), y, y + k.bottom,
                           static_cast<std::uint32_t>(y * Screen::width + x + k.left)},
                          colour);
        return x + k.advance;
    }
    // Partly off the screen: each pixel is clipped on its own.
    for (unsigned char c : text) {
        // The skips and advances here must match those in ink() and width(), or the x returned
        // would depend on where the text lies.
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

int Kit::width(KitFont fontId, int spacing, std::string_view text) const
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
