// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of a worksheet's text: the sheet's own font for what it has, and for any other
// character the installed font that fontconfig finds for it, so that a title in another script
// prints in its letters.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _FcCharSet FcCharSet;

namespace tastmod {

inline constexpr const char* sheetFontFamily = "DejaVu Sans";

class SheetFonts {
public:
    SheetFonts();
    SheetFonts(const SheetFonts&) = delete;
    SheetFonts& operator=(const SheetFonts&) = delete;
    ~SheetFonts();

    // The family that shows `cp`: the sheet's own when it has it, otherwise the one fontconfig
    // finds for it; empty when no installed font has it.
    const std::string& familyFor(char32_t cp);

    // A text cut into runs of one family each (UTF-8 text, well formed).
    struct Run {
        std::string family;
        std::string text;
    };
    std::vector<Run> runs(std::string_view text);

    // The first character of `text` that no installed font shows.
    std::optional<char32_t> firstUnshown(std::string_view text);

private:
    FcCharSet* own_ = nullptr;
    std::string ownFamily_ = sheetFontFamily;
    std::map<char32_t, std::string> found_;
};

} // namespace tastmod
