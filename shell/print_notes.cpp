// SPDX-License-Identifier: GPL-3.0-or-later
// F2: notes on printing a screen page, in the lower box of the menu screen, until any key.
// The lines at x 338 are the three lines of the batch file the notes describe; those at x 433
// comment on them.
#include "shell/screen_layout.h"
#include "shell/shell.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr std::array<KitLine, 18> printNotes{{
    {5, 343, colForeground, KitFont::small, 0, TextKey::printNotes1},
    {5, 353, colForeground, KitFont::small, 0, TextKey::printNotes2},
    {5, 363, colForeground, KitFont::small, 0, TextKey::printNotes3},
    {5, 373, colForeground, KitFont::small, 0, TextKey::printNotes4},
    {5, 383, colForeground, KitFont::small, 0, TextKey::printNotes5},
    {5, 393, colForeground, KitFont::small, 0, TextKey::printNotes6},
    {5, 403, colForeground, KitFont::small, 0, TextKey::printNotes7},
    {5, 413, colForeground, KitFont::small, 0, TextKey::printNotes8},
    {338, 393, colSignalA, KitFont::small, 0, "=>  pcxgrab/I"},
    {338, 403, colSignalA, KitFont::small, 0, "=>  kurvlabD.exe"},
    {338, 413, colSignalA, KitFont::small, 0, "=>  pcxgrab/R"},
    {433, 393, colHighlight, KitFont::small, 0, TextKey::printBatchComment1},
    {433, 403, colHighlight, KitFont::small, 0, TextKey::printBatchComment2},
    {433, 413, colHighlight, KitFont::small, 0, TextKey::printBatchComment3},
    {5, 423, colForeground, KitFont::small, 0, TextKey::printNotes9},
    {5, 433, colForeground, KitFont::small, 0, TextKey::printNotes10},
    {5, 443, colForeground, KitFont::small, 0, TextKey::printNotes11},
    {5, 453, colHighlight, KitFont::small, 0, TextKey::printNotesWarning},
}};

} // namespace

void Shell::showPrintNotes()
{
    layout::fill(sys, layout::lowerBox, s.colour(colBackground));
    s.drawKitLines(printNotes);
    closeNotesScreen();
}

} // namespace tastmod
