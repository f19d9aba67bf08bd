// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/glyph_sheet.h"

#include <string>

namespace tastmod::glyph_sheet_detail {

// Joins line number, reason and optional detail into one message and throws it as a
// GlyphSheetError.
void fail(int line, const char* what, std::string_view detail)
{
    throw GlyphSheetError("glyph sheet line " + std::to_string(line) + ": " + what + std::string(detail));
}

} // namespace tastmod::glyph_sheet_detail
