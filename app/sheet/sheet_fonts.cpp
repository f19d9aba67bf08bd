// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet/sheet_fonts.h"

#include "platform/cp437.h"

#include <fontconfig/fontconfig.h>

namespace tastmod {
namespace {

// The font fontconfig gives for `pattern` (configured and completed), or nullptr.
FcPattern* matchOf(FcPattern* pattern)
{
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // The pattern is used up here whether or not a font matched, so a caller must neither use nor
    // destroy it after the call.
    FcPatternDestroy(pattern);
    return result == FcResultMatch ? match : nullptr;
}

} // namespace

SheetFonts::SheetFonts()
{
    FcPattern* own = FcNameParse(reinterpret_cast<const FcChar8*>(sheetFontFamily));
    // fontconfig answers with the closest font it has, so the character set kept is that of the
    // font matched for the sheet's family. Without a match `own_` stays null and familyFor() looks
    // up every character but the space.
    if (FcPattern* match = own ? matchOf(own) : nullptr) {
        FcCharSet* charset = nullptr;
        // The set belongs to `match`, so a copy is taken before the match is destroyed.
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch)
            own_ = FcCharSetCopy(charset);
        FcPatternDestroy(match);
    }
}

SheetFonts::~SheetFonts()
{
    if (own_)
        FcCharSetDestroy(own_);
}

// Each lookup is kept in `found_`, failures too as an empty string, so fontconfig is asked once
// per character. Map entries never move, so the returned reference holds while later characters
// are added.
const std::string& SheetFonts::familyFor(char32_t cp)
{
    // Blanks and the characters the sheet's font has stay in it.
    if (cp == ' ' || (own_ && FcCharSetHasChar(own_, cp)))
        return ownFamily_;
    auto known = found_.find(cp);
    if (known != found_.end())
        return known->second;
    std::string family;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    if (pattern && wanted && FcCharSetAddChar(wanted, cp) && FcPatternAddCharSet(pattern, FC_CHARSET, wanted)) {
        if (FcPattern* match = matchOf(pattern)) {
            FcCharSet* has = nullptr;
            FcChar8* name = nullptr;
            // The best match may still lack the character, so its set is checked before its name
            // is taken.
            if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, cp) &&
                FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
                family = reinterpret_cast<const char*>(name);
            FcPatternDestroy(match);
        }
    } else if (pattern) {
        // Reached only when matchOf() was not called, which would have destroyed the pattern
        // already.
        FcPatternDestroy(pattern);
    }
    if (wanted)
        FcCharSetDestroy(wanted);
    return found_.emplace(cp, family).first->second;
}

std::vector<SheetFonts::Run> SheetFonts::runs(std::string_view text)
{
    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t at = i;
        auto cp = decodeUtf8(text, at);
        if (!cp)
            at = i + 1;
        // A byte that does not decode goes alone into the sheet's own family, which also keeps the
        // loop moving.
        const std::string& family = cp ? familyFor(*cp) : ownFamily_;
        const std::string& shown = family.empty() ? ownFamily_ : family;
        // Neighbours of one family share a run. A space counts as the sheet's own, so two words in
        // another family give three runs.
        if (runs.empty() || runs.back().family != shown)
            runs.push_back({shown, {}});
        runs.back().text.append(text.substr(i, at - i));
        i = at;
    }
    return runs;
}

std::optional<char32_t> SheetFonts::firstUnshown(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        auto cp = decodeUtf8(text, i);
        if (!cp)
            return U'\uFFFD';
        if (familyFor(*cp).empty())
            return *cp;
    }
    return std::nullopt;
}

} // namespace tastmod
