// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bitmap fonts drawn as text art.
//
// A sheet is plain text compiled into the program as a raw string. Its lines:
//   ; comment                  ignored (also blank lines between glyphs)
//   font NAME                  free text, for the reader
//   height N                   the font's nominal glyph height in rows
//   last N                     the last code the font has (codes past it are skipped by the kit's text)
//   : CODE [comment]           starts a glyph; CODE is decimal (0..255) or the word "default"
//   rows of '#' and '.'        the glyph, top row first; '#' is a set pixel, '.' a clear one
// Every row of a glyph has the same length, which is the glyph's width (advance before spacing).
// The number of rows is the glyph's own height; a glyph shorter than the font is drawn from its top.
// A glyph of width 0 is written as a single row "-" (nothing drawn, no advance).
// Codes up to `last` that the sheet leaves out get the "default" glyph, if the sheet has one.
//
// The parser is constexpr: the fonts are parsed by the compiler (a malformed sheet does not
// compile) and the program starts with the finished glyph tables. Tests parse the same sheets
// at run time, where a malformed sheet throws GlyphSheetError with its line number.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace tastmod {

struct Glyph {
    static constexpr int maxRows = 16;
    static constexpr int maxWidth = 32;

    int width = 0;
    int height = 0;
    // rows[r] bit (width - 1 - c) is column c.
    std::array<std::uint32_t, maxRows> rows{};
    bool defined = false;

    constexpr bool pixel(int column, int row) const
    {
        return ((rows[static_cast<std::size_t>(row)] >> (width - 1 - column)) & 1u) != 0;
    }
    friend constexpr bool operator==(const Glyph&, const Glyph&) = default;
};

struct GlyphFont {
    int height = 0;
    int lastCode = 255;
    std::array<Glyph, 256> glyphs{};

    constexpr const Glyph& glyph(std::uint8_t code) const { return glyphs[code]; }
};

struct GlyphSheetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace glyph_sheet_detail {

// Throws GlyphSheetError; not constexpr, so a malformed sheet parsed by the compiler is an error there.
[[noreturn]] void fail(int line, const char* what, std::string_view detail = {});

constexpr std::string_view trimRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

constexpr std::string_view trimLeft(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

constexpr int parseNumber(std::string_view s, int line)
{
    s = trimLeft(trimRight(s));
    if (s.empty())
        fail(line, "expected a number");
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9' || value > 100000)
            fail(line, "expected a number");
        value = value * 10 + (c - '0');
    }
    return value;
}

constexpr bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

} // namespace glyph_sheet_detail

// Parses a sheet; throws GlyphSheetError with the line number on malformed input.
constexpr GlyphFont parseGlyphSheet(std::string_view sheet)
{
    using namespace glyph_sheet_detail;
    GlyphFont font;
    Glyph defaultGlyph;
    Glyph* current = nullptr;
    int lineNo = 0;

    auto finishGlyph = [&](int line) {
        if (current && current->height == 0)
            fail(line, "glyph without rows");
        current = nullptr;
    };

    std::size_t pos = 0;
    while (pos <= sheet.size()) {
        std::size_t eol = sheet.find('\n', pos);
        if (eol == std::string_view::npos)
            eol = sheet.size();
        std::string_view line = trimRight(sheet.substr(pos, eol - pos));
        pos = eol + 1;
        ++lineNo;

        std::string_view body = trimLeft(line);
        if (body.empty() || body.front() == ';')
            continue;
        if (body.front() == ':') {
            finishGlyph(lineNo);
            std::string_view rest = trimLeft(body.substr(1));
            if (startsWith(rest, "default")) {
                current = &defaultGlyph;
            } else {
                int code = parseNumber(rest.substr(0, rest.find_first_of(" \t")), lineNo);
                if (code < 0 || code > 255)
                    fail(lineNo, "code out of range");
                current = &font.glyphs[static_cast<std::size_t>(code)];
                if (current->defined)
                    fail(lineNo, "code defined twice");
            }
            *current = Glyph{};
            current->defined = true;
            continue;
        }
        if (current) {
            if (body == "-") {
                if (current->height != 0)
                    fail(lineNo, "'-' must be a glyph's only row");
                current->width = 0;
                current->height = 1;
                continue;
            }
            if (body.find_first_not_of("#.") == std::string_view::npos) {
                int width = static_cast<int>(body.size());
                if (width > Glyph::maxWidth)
                    fail(lineNo, "glyph wider than 32");
                if (current->height == Glyph::maxRows)
                    fail(lineNo, "glyph taller than 16 rows");
                if (current->height == 0)
                    current->width = width;
                else if (width != current->width)
                    fail(lineNo, "rows of one glyph differ in length");
                std::uint32_t bits = 0;
                for (char c : body)
                    bits = (bits << 1) | (c == '#' ? 1u : 0u);
                current->rows[static_cast<std::size_t>(current->height)] = bits;
                ++current->height;
                continue;
            }
        }
        finishGlyph(lineNo);
        if (startsWith(body, "font "))
            continue;
        if (startsWith(body, "height ")) {
            font.height = parseNumber(body.substr(7), lineNo);
            continue;
        }
        if (startsWith(body, "last ")) {
            font.lastCode = parseNumber(body.substr(5), lineNo);
            if (font.lastCode < 0 || font.lastCode > 255)
                fail(lineNo, "last code out of range");
            continue;
        }
        fail(lineNo, "unexpected text: ", body);
    }
    finishGlyph(lineNo);

    if (defaultGlyph.defined) {
        for (int code = 0; code <= font.lastCode; ++code) {
            auto& g = font.glyphs[static_cast<std::size_t>(code)];
            if (!g.defined)
                g = defaultGlyph;
        }
    }
    return font;
}

} // namespace tastmod
