// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp437.h"

namespace tastmod {

// One character that is malformed or has no byte fails the whole text; empty input gives an empty
// string.
std::optional<std::string> utf8ToCp437(std::string_view utf8)
{
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Moves i past the sequence, so the loop needs no step of its own.
        auto cp = decodeUtf8(utf8, i);
        if (!cp)
            return std::nullopt;
        auto b = unicodeToCp437(*cp);
        if (!b)
            return std::nullopt;
        out.push_back(static_cast<char>(*b));
    }
    return out;
}

std::string cp437ToUtf8(std::string_view bytes)
{
    std::string out;
    for (unsigned char b : bytes) {
        // Codes below 32 stay control codes, so "←", stored as 27, comes back as ESC.
        char32_t cp = b < 32 ? static_cast<char32_t>(b) : cp437ToUnicode[b];
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // Byte 0x81 is U+00FC and becomes C3 BC.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            // Three bytes suffice: the table ends at U+25A0.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace tastmod
