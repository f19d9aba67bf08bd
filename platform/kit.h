// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kit's proportional text: fonts registered under ids, text drawn at pixel positions.
#include "platform/glyph_sheet.h"

#include <map>
#include <string_view>

namespace tastmod {

class Screen;

class Kit {
public:
    void init() { fonts_.clear(); }
    void defineFont(int id, const GlyphFont& font) { fonts_[id] = &font; }
    const GlyphFont* font(int id) const;

    // Draws text with its first glyph's top left corner at (x, y). Set bits draw in colour (mod 16),
    // clear bits leave the screen alone; codes past the font's last are skipped without moving;
    // no byte is a control code. Returns the x after the text.
    int text(Screen& screen, int y, int x, int colour, int fontId, int spacing, std::string_view text) const;
    // The x advance of a text, as text() would move.
    int width(int fontId, int spacing, std::string_view text) const;

private:
    std::map<int, const GlyphFont*> fonts_;
};

} // namespace tastmod
