// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet/sheet_title.h"

#include "platform/cp437.h"

#include <cstdio>

namespace tastmod {
namespace {

std::string codePoint(char32_t cp)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

} // namespace

// Checks the length first, then each character in order, and returns the first fault as the end of
// a sentence; an empty string means the title is accepted. An empty title passes.
std::string titleFault(std::string_view title)
{
    if (title.size() > mostTitleBytes)
        return "it is longer than " + std::to_string(mostTitleBytes) + " bytes";
    for (std::size_t i = 0; i < title.size();) {
        std::size_t at = i;
        auto cp = decodeUtf8(title, at);
        if (!cp)
            return "byte " + std::to_string(i + 1) + " starts no UTF-8 character";
        i = at;
        if (*cp < 0x20 || (*cp >= 0x7F && *cp <= 0x9F))
            return "it holds the control character " + codePoint(*cp);
        if (*cp >= 0xE0000 && *cp <= 0xE007F)
            return "it holds the tag character " + codePoint(*cp);
        // The mask drops the lowest bit and everything above 16 bits, so it catches the last two
        // code points of every plane: 0x1FFFF & 0xFFFE gives 0xFFFE.
        if ((*cp >= 0xFDD0 && *cp <= 0xFDEF) || (*cp & 0xFFFE) == 0xFFFE)
            return "it holds the non-character " + codePoint(*cp);
    }
    return {};
}

} // namespace tastmod
