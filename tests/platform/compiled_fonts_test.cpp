// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts are parsed by the compiler; what the program starts with must be what the sheets say.
#include "platform/fonts/fonts.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

// Compares the built-in fonts with a fresh parse of their own sheets, code by code over all 256
// slots, including those without a glyph. A change to the parser or a sheet must therefore give
// the same result at compile time and at run time.
struct FontCase {
    const char* name;
    const GlyphFont& compiled;
    std::string_view sheet;
};

TEST(CompiledFonts, EqualTheirSheetsParsedAtRunTime)
{
    const FontCase cases[] = {
        {"rom 8x16", romFont8x16(), romFont8x16Sheet()},
        {"kit 31", kitFont31(), kitFont31Sheet()},
        {"kit 32", kitFont32(), kitFont32Sheet()},
        {"kit 35", kitFont35(), kitFont35Sheet()},
    };
    for (const FontCase& c : cases) {
        GlyphFont parsed = parseGlyphSheet(c.sheet);
        EXPECT_EQ(c.compiled.height, parsed.height) << c.name;
        EXPECT_EQ(c.compiled.lastCode, parsed.lastCode) << c.name;
        // Equality alone would also hold for two empty fonts, so the defined glyphs are counted
        // and must exceed 90.
        int defined = 0;
        for (int code = 0; code < 256; ++code) {
            const Glyph& g = c.compiled.glyphs[static_cast<std::size_t>(code)];
            EXPECT_EQ(g, parsed.glyphs[static_cast<std::size_t>(code)]) << c.name << " code " << code;
            defined += g.defined;
        }
        EXPECT_GT(defined, 90) << c.name << ": the sheet's glyphs are in the compiled font";
    }
}

} // namespace
} // namespace tastmod::test
