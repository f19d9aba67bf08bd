// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping for messages. A message is one line on a terminal: nothing in it may move the cursor,
// change colours, reorder the text or start a new line, whatever bytes the user gave us.
#include "platform/headless/quoting.h"

#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tastmod {
namespace {

struct CodePoints {
    char32_t first, last;
};

// Characters that act on the line without being seen: the controls, and Unicode's format
// characters and separators, which reorder the text (bidirectional marks, embeddings, overrides,
// isolates), hide in it (zero-width ones, the byte-order mark, the tags that can spell a hidden
// text) or break it.
constexpr std::array<CodePoints, 21> escapedCharacters = {{
    {0x0000, 0x001F},   // C0 controls
    {0x007F, 0x009F},   // DEL and the C1 controls (CSI among them)
    {0x00AD, 0x00AD},   // soft hyphen
    {0x0600, 0x0605},   // Arabic number signs
    {0x061C, 0x061C},   // Arabic letter mark
    {0x06DD, 0x06DD},   // Arabic end of ayah
    {0x070F, 0x070F},   // Syriac abbreviation mark
    {0x0890, 0x0891},   // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},   // Arabic disputed end of ayah
    {0x180E, 0x180E},   // Mongolian vowel separator
    {0x200B, 0x200F},   // zero-width space, non-joiner, joiner; left-to-right and right-to-left marks
    {0x2028, 0x202E},   // line and paragraph separators; embeddings, pop, overrides
    {0x2060, 0x206F},   // word joiner, invisible operators, isolates, deprecated format characters
    {0xFEFF, 0xFEFF},   // zero-width no-break space, the byte-order mark
    {0xFFF9, 0xFFFB},   // interlinear annotation
    {0x110BD, 0x110BD}, // Kaithi number sign
    {0x110CD, 0x110CD}, // Kaithi number sign above
    {0x13430, 0x1343F}, // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3}, // shorthand format controls
    {0x1D173, 0x1D17A}, // musical symbol format controls
    {0xE0000, 0xE007F}, // tags
}};

// Unicode's non-characters: U+FDD0 to U+FDEF and the last two code points of every plane.
bool isNoncharacter(char32_t cp) { return (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE; }

bool shownAsIs(char32_t cp)
{
    return !isNoncharacter(cp) && std::none_of(escapedCharacters.begin(), escapedCharacters.end(),
                        [cp](const CodePoints& r) { return cp >= r.first && cp <= r.last; });
}

std::string hex(const char* format, unsigned value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The escaped form of one character (or of one byte that starts no well-formed sequence).
std::string escaped(std::string_view text, std::size_t& i)
{
    unsigned char b = static_cast<unsigned char>(text[i]);
    switch (b) {
    case '\n': ++i; return "\\n";
    case '\r': ++i; return "\\r";
    case '\t': ++i; return "\\t";
    case '\\': ++i; return "\\\\";
    case '\'': ++i; return "\\'";
    default: break;
    }
    std::size_t at = i;
    auto cp = decodeUtf8(text, at);
    if (!cp) {
        ++i;
        return hex("\\x%02x", b);
    }
    std::string_view sequence = text.substr(i, at - i);
    i = at;
    if (shownAsIs(*cp))
        return std::string(sequence);
    if (*cp < 0x80)
        return hex("\\x%02x", *cp);
    return *cp <= 0xFFFF ? hex("\\u%04x", *cp) : hex("\\U%08x", *cp);
}

} // namespace

std::string quotedText(std::string_view text, std::size_t maxShown)
{
    std::string out = "'";
    std::size_t shown = 0, i = 0;
    while (i < text.size() && shown < maxShown) {
        out += escaped(text, i);
        ++shown;
    }
    out += '\'';
    if (i < text.size())
        out.insert(out.size() - 1, "...").append(" (" + std::to_string(text.size()) + " bytes)");
    return out;
}

} // namespace tastmod
