// SPDX-License-Identifier: GPL-3.0-or-later
// The colour menu in the lower box of the menu screen: five schemes, one key each. Only the
// lower-case letters (and Enter) select; any other key leaves the scheme as it is. Either way
// the menu is drawn anew.
#include "shell/screen_layout.h"
#include "shell/shell.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr std::array<KitLine, 13> colourMenuLines{{
    {30, 360, colForeground, KitFont::symbols, 1, TextKey::coloursFull},
    {30, 375, colForeground, KitFont::symbols, 1, TextKey::coloursPrintBlackOnWhite},
    {30, 390, colForeground, KitFont::symbols, 1, TextKey::coloursPrintWhiteOnBlack},
    {30, 405, colForeground, KitFont::symbols, 1, TextKey::coloursBlackBackground},
    {30, 420, colForeground, KitFont::symbols, 1, TextKey::coloursWhiteBackground},
    // The key column; arrowhead, "─" and "┘" make the Enter key symbol.
    {470, 360, colForeground, KitFont::symbols, 1, "=  RETURN = "},
    {558, 363, colForeground, KitFont::symbols, 1, "\x07"},
    {562, 360, colForeground, KitFont::symbols, 1, "─"_cp},
    {568, 359, colForeground, KitFont::symbols, 1, "┘"_cp},
    {470, 375, colForeground, KitFont::symbols, 1, "=  s "},
    {470, 390, colForeground, KitFont::symbols, 1, "=  w "},
    {470, 405, colForeground, KitFont::symbols, 1, "=  f "},
    {470, 420, colForeground, KitFont::symbols, 1, "=  c "},
}};

} // namespace

void Shell::colourMenu()
{
    layout::fill(sys, layout::lowerBox, s.colour(colBackground));
    s.drawKitLines(colourMenuLines);
    layout::drawBottomBarLine(sys, s.colour(colForeground));
    sys.tellScreenState({ScreenState::Kind::ColourMenu, {}, 0, 0, {}, {}});

    std::string key;
    while (key.empty())
        key = blinkQuestionMarks(560, 390, s.colour(colSignalB), s.colour(colSignalC));

    // The key is echoed in the text foreground the menu screen left behind (the highlight colour).
    sys.locateText(27, 73);
    sys.printText(key);
    for (const SchemeEntry& choice : colourSchemes)
        if (key == choice.key) {
            s.scheme = choice.roles;
            sys.backend().schemeChosen(choice.name);
        }
    layout::fill(sys, layout::lowerBox, s.colour(colBackground));
    goToMenu();
}

} // namespace tastmod
