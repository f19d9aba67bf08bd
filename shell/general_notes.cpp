// SPDX-License-Identifier: GPL-3.0-or-later
// F1: general notes in the lower box of the menu screen, until any key. The closing key is
// consumed; the wait that F1 interrupted goes on afterwards with an empty lower box.
#include "shell/screen_layout.h"
#include "shell/shell.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr std::array<KitLine, 4> generalNotes{{
    {5, 345, colForeground, KitFont::letters, 1, TextKey::generalNotes1},
    {5, 356, colForeground, KitFont::letters, 1, TextKey::generalNotes2},
    {5, 367, colForeground, KitFont::letters, 1, TextKey::generalNotes3},
    {5, 378, colForeground, KitFont::letters, 1, TextKey::generalNotes4},
}};

} // namespace

void Shell::showGeneralNotes()
{
    layout::fill(sys, layout::lowerBox, s.colour(colBackground));
    s.drawKitLines(generalNotes);
    closeNotesScreen();
}

void Shell::closeNotesScreen()
{
    sys.kitTextAt(5, layout::bottomBarTextY, s.colour(colHighlight), KitFont::symbols, 0,
                  s.text(TextKey::notesClosingLine));
    // The notes come over the menu or a page, which is shown again after them.
    const ScreenState under = sys.screenState();
    sys.tellScreenState({ScreenState::Kind::Notes, {}, 0, 0, {}, {}});
    while (sys.readKey().empty()) {
    }
    sys.tellScreenState(under);
    layout::fill(sys, layout::lowerBox, s.colour(colBackground));
    // Only the closing line goes; the product line from x 222 on stays.
    layout::fill(sys, layout::closingLineField, s.colour(colBar));
}

} // namespace tastmod
