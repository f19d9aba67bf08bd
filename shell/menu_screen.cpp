// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu screen, and the frame and product line that the pages share with it.
//
//   title bar      (1,1)-(638,15)      bar colour, title text
//   menu area      y 17 to 340         text-grid lines and the prompt
//   dividing line  y 341
//   lower box      (1,342)-(638,462)   empty here; colour menu, notes and exit question use it
//   bottom bar     (1,464)-(638,478)   bar colour, product line
#include "shell/screen_layout.h"
#include "shell/shell.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

struct GridLine {
    int row = 0;
    Text text;
};

// Column 24, in the highlight colour.
constexpr std::array<GridLine, 4> choiceLines{{
    {18, TextKey::menuColourChoice},
    {19, TextKey::menuGeneralNotes},
    {20, TextKey::menuPrintNotes},
    {21, TextKey::menuProgramEnd},
}};

constexpr KitLine title{
    45, 2, colForeground, KitFont::symbols, 1,
    TextKey::menuTitle};

} // namespace

void Shell::drawScreenFrame()
{
    sys.drawBox(0, 0, 639, 479, s.colour(colForeground));
    sys.drawLine(0, 16, 639, 16, s.colour(colForeground));
    layout::drawBottomBarLine(sys, s.colour(colForeground));
}

void Shell::drawProductLine()
{
    sys.kitTextAt(222, layout::bottomBarTextY, colProductLine, KitFont::symbols, 1,
                  "ein »Kavelin\x0d" "« -Programm"_cp);
}

void Shell::drawMenuScreen()
{
    sys.setColours(s.colour(colForeground), s.colour(colBackground));
    drawScreenFrame();
    layout::fill(sys, layout::titleBar, s.colour(colBar));
    layout::fill(sys, layout::bottomBar, s.colour(colBar));
    s.drawKitLines({&title, 1});
    // Only the menu shows the product line in the foreground colour; F12 redraws it in signal A's.
    colProductLine = s.colour(colForeground);
    drawProductLine();
    colProductLine = s.colour(colSignalA);
    sys.drawLine(0, 341, 639, 341, s.colour(colForeground));
    // Each page's lines of the list, in the foreground colour.
    for (const DemoPage* page : pages_)
        for (const MenuLine& line : page->record().menuLines) {
            sys.locateText(line.row, 3);
            sys.printLine(s.text(line.text));
        }
    // The choice lines, "Auswahl:" and the prompt are all in the highlight colour.
    sys.setColours(s.colour(colHighlight));
    for (const GridLine& line : choiceLines) {
        sys.locateText(line.row, 24);
        sys.printLine(s.text(line.text));
    }
}

} // namespace tastmod
