#pragma once
// Bitmap fonts drawn as text art.
//
// A sheet is plain text compiled into the program as a raw string. Its lines:
//   ; comment                  ignored (also blank lines between glyphs)
//   font NAME                  free text, for the reader
//   height N                   the font's nominal glyph height in rows
//   last N                     the last code the font has (codes past it are skipped by kitText)
//   : CODE [comment]           starts a glyph; CODE is decimal (0..255) or the word "default"
//   rows of '#' and '.'        the glyph, top row first; '#' is a set pixel, '.' a clear one
// Every row of a glyph has the same length, which is the glyph's width (advance before spacing).
// The number of rows is the glyph's own height; a glyph shorter than the font is drawn from its top.
// A glyph of width 0 is written as a single row "-" (nothing drawn, no advance).
// Codes up to `last` that the sheet leaves out get the "default" glyph, if the sheet has one.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tastmod {

struct Glyph {
    int width = 0;
    int height = 0;
    // rows[r] bit (width - 1 - c) is column c; widths up to 32 are allowed.
    std::vector<std::uint32_t> rows;
    bool defined = false;

    bool pixel(int column, int row) const
    {
        return ((rows[static_cast<std::size_t>(row)] >> (width - 1 - column)) & 1u) != 0;
    }
};

struct GlyphFont {
    int height = 0;
    int lastCode = 255;
    std::array<Glyph, 256> glyphs;

    const Glyph& glyph(std::uint8_t code) const { return glyphs[code]; }
};

struct GlyphSheetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses a sheet; throws GlyphSheetError with the line number on malformed input.
GlyphFont parseGlyphSheet(std::string_view sheet);

} // namespace tastmod
