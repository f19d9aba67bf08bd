#include "platform/glyph_sheet.h"

#include <charconv>
#include <string>

namespace tastmod {
namespace {

std::string_view trimRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string_view trimLeft(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

[[noreturn]] void fail(int line, const std::string& what)
{
    throw GlyphSheetError("glyph sheet line " + std::to_string(line) + ": " + what);
}

int parseNumber(std::string_view s, int line)
{
    s = trimLeft(trimRight(s));
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end == s.data())
        fail(line, "expected a number");
    return value;
}

} // namespace

GlyphFont parseGlyphSheet(std::string_view sheet)
{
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
            if (rest.substr(0, 7) == "default") {
                current = &defaultGlyph;
            } else {
                std::size_t numberEnd = rest.find_first_of(" \t");
                int code = parseNumber(rest.substr(0, numberEnd), lineNo);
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
                current->rows.push_back(0);
                continue;
            }
            if (body.find_first_not_of("#.") == std::string_view::npos) {
                int width = static_cast<int>(body.size());
                if (width > 32)
                    fail(lineNo, "glyph wider than 32");
                if (current->height == 0)
                    current->width = width;
                else if (width != current->width)
                    fail(lineNo, "rows of one glyph differ in length");
                std::uint32_t bits = 0;
                for (char c : body)
                    bits = (bits << 1) | (c == '#' ? 1u : 0u);
                current->rows.push_back(bits);
                ++current->height;
                continue;
            }
        }
        finishGlyph(lineNo);
        if (body.substr(0, 5) == "font ")
            continue;
        if (body.substr(0, 7) == "height ") {
            font.height = parseNumber(body.substr(7), lineNo);
            continue;
        }
        if (body.substr(0, 5) == "last ") {
            font.lastCode = parseNumber(body.substr(5), lineNo);
            if (font.lastCode < 0 || font.lastCode > 255)
                fail(lineNo, "last code out of range");
            continue;
        }
        fail(lineNo, "unexpected text: " + std::string(body));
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
