// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kit's proportional text: fonts registered under ids, text drawn at pixel positions.
#include "platform/geometry.h"
#include "platform/glyph_sheet.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tastmod {

class Screen;

// The kit's three fonts, under the ids they are registered with.
enum class KitFont : int {
    symbols = 31,   // 12 rows, codes 0..255: letters, box pieces and the key symbols; titles and bars
    small = 32,     // 8 rows, codes 0..255, with both arrows: the captions and labels in the pictures
    letters = 35,   // 12 rows, codes 0..225, letters only: the notes, section labels and bit digits
};

class Kit {
public:
    void init()
    {
        fonts_.clear();
        inks_.clear();
    }
    void defineFont(KitFont id, const GlyphFont& font)
    {
        fonts_[id] = &font;
        inks_.clear();
    }
    const GlyphFont* font(KitFont id) const;

    // Draws text with its first glyph's top left corner at `at`. Set bits draw in colour (mod 16),
    // clear bits leave the screen alone; codes past the font's last are skipped without moving;
    // no byte is a control code. Returns the x after the text.
    int text(Screen& screen, Point at, int colour, KitFont fontId, int spacing, std::string_view text) const;
    // The x advance of a text, as text() would move.
    int width(KitFont fontId, int spacing, std::string_view text) const;

private:
    // A text's set pixels, worked out the first time it is drawn: a renewal draws the same
    // captions and digits again. Offsets are from the corner (left, 0) of the ink's box.
    struct Ink {
        std::vector<std::uint32_t> at;   // row * screen width + column - left; empty: drawn point by point
        int left = 0, right = -1, bottom = -1;   // the box of the set pixels, from (x, y); bottom -1: none
        int advance = 0;
    };
    struct InkKey {
        KitFont fontId;
        int spacing;
        std::string_view text;
    };
    struct StoredKey {
        KitFont fontId;
        int spacing;
        std::string text;
    };
    struct InkHash {
        using is_transparent = void;
        std::size_t operator()(const InkKey& k) const;
        std::size_t operator()(const StoredKey& k) const { return (*this)(InkKey{k.fontId, k.spacing, k.text}); }
    };
    struct InkEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const
        {
            return a.fontId == b.fontId && a.spacing == b.spacing && std::string_view(a.text) == std::string_view(b.text);
        }
    };
    const Ink& ink(const GlyphFont& font, KitFont fontId, int spacing, std::string_view text) const;

    std::map<KitFont, const GlyphFont*> fonts_;
    // So many different texts are far more than any page draws; past it the store starts anew.
    static constexpr std::size_t mostInks = 512;
    mutable std::unordered_map<StoredKey, Ink, InkHash, InkEqual> inks_;
};

} // namespace tastmod
