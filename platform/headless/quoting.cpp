// Escaping for messages. A message is one line on a terminal: nothing in it may move the cursor,
// change colours, reorder the text or start a new line, whatever bytes the user gave us.
#include "platform/headless/quoting.h"

#include "platform/cp437.h"

#include <cstdio>

namespace tastmod {
namespace {

// Code points shown as they are: printable, not a control, not a line or bidirectional mark.
bool shownAsIs(char32_t cp)
{
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0))
        return false;
    if (cp == 0xAD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
        (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF || (cp >= 0xFFF9 && cp <= 0xFFFB))
        return false;
    return true;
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
    return *cp < 0x80 ? hex("\\x%02x", *cp) : hex("\\u%04x", *cp);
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
