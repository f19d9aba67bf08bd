// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own bitmap fonts, drawn as text-art sheets (see platform/glyph_sheet.h).
#include "platform/glyph_sheet.h"

#include <string_view>

namespace tastmod {

// The 8 x 16 screen font of the text grid: code page 437.
const GlyphFont& romFont8x16();
// The kit's proportional fonts, registered as KitFont::symbols (31: 12 rows, codes 0..255),
// KitFont::small (32: 8 rows, 0..255) and KitFont::letters (35: 12 rows, 0..225).
const GlyphFont& kitFont31();
const GlyphFont& kitFont32();
const GlyphFont& kitFont35();

// The sheets as written, for tests that check them.
std::string_view romFont8x16Sheet();
std::string_view kitFont31Sheet();
std::string_view kitFont32Sheet();
std::string_view kitFont35Sheet();

} // namespace tastmod
