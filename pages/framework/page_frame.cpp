// SPDX-License-Identifier: GPL-3.0-or-later
// What the three pages share around their pictures: the title bar, the dividers, the section
// labels, the key loop of a finished page and its ending.
//
//   circuits (upper left) | phasors or table (upper right)      divider x 457, y 17..462
//   ----------------------+--------------------------------     divider y 205
//   bit rows and curves   | explanations
//   bottom bar: key hints (1..484) | "<┘=Menü" field
#include "pages/framework/page_framework.h"
#include "shell/screen_layout.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr KitLine circuitsLabel{5, 18, colForeground, KitFont::letters, 1, TextKey::labelCircuits};
constexpr KitLine phasorsLabel{462, 18, colForeground, KitFont::letters, 1, TextKey::labelPhasors};
constexpr KitLine oscillogramsLabel{5, 207, colForeground, KitFont::letters, 1, TextKey::labelOscillograms};
constexpr KitLine explanationsLabel{462, 207, colForeground, KitFont::letters, 1, TextKey::labelExplanations};

constexpr std::array<KitLine, 2> keyHints{{
    {5, layout::bottomBarTextY, colBarText, KitFont::symbols, 1, TextKey::hintNewSignals},
    {200, layout::bottomBarTextY, colBarText, KitFont::symbols, 1, TextKey::hintPrint},
}};

// The cursor-up key symbol: the arrow inside the key-cap outline.
constexpr std::string_view upArrow = "\x15";
constexpr std::string_view keyCap = "\x12";

} // namespace

void PageFramework::openPage(DemoPage& page)
{
    current_ = &page;
    record_ = &page.record();
    sys.clearScreen();
    sys.setColours(s.colour(colSignalA), s.colour(colBackground));
    layout::fill(sys, layout::titleBar, s.colour(colBar));
    s.drawKitLine(record_->title);
    shell_.drawScreenFrame();
}

void PageFramework::drawPageFrame()
{
    sys.drawLine(457, 17, 457, 462, s.colour(colForeground));
    sys.drawLine(1, 205, 638, 205, s.colour(colForeground));
}

void PageFramework::drawSectionLabels()
{
    s.drawKitLine(circuitsLabel);
    // The FSK page has its V.23 table up there instead of phasor diagrams.
    if (page().phasorsLabel)
        s.drawKitLine(phasorsLabel);
    s.drawKitLine(oscillogramsLabel);
    s.drawKitLine(explanationsLabel);
}

void PageFramework::pageKeyLoop()
{
    // The entry prompt gives way to the key hints; the "<┘=Menü" field stays.
    layout::fill(sys, layout::keyHintsField, s.colour(colBackground));
    s.drawKitLines(keyHints);
    layout::drawBottomBarDivider(sys, 180, s.colour(colForeground));
    sys.tellScreenState(finishedState());
    // The symbol is hidden whenever the loop looks for a key, so a key ends the page within a second.
    for (;;) {
        if (sys.keyWaiting())
            return;
        sys.waitSeconds(0.5);
        sys.kitTextAt(158, layout::bottomBarTextY + 2, s.colour(colBarText), KitFont::symbols, 1, upArrow);
        sys.kitTextAt(156, layout::bottomBarTextY, s.colour(colBarText), KitFont::symbols, 1, keyCap);
        sys.waitSeconds(0.5);
        sys.kitTextAt(158, layout::bottomBarTextY + 2, s.colour(colBackground), KitFont::symbols, 1, upArrow);
        sys.kitTextAt(156, layout::bottomBarTextY, s.colour(colBackground), KitFont::symbols, 1, keyCap);
        // A press that came before the first page's handlers were installed runs now.
        sys.setKeyTrapHandler(KeyTrap::NewSignals, [this] { onNewSignalsKey(); });
        sys.setKeyTrapHandler(KeyTrap::F12, [this] { shell_.onPrintKey(); });
    }
}

void PageFramework::onNewSignalsKey()
{
    if (current_) {
        current_->redrawSignals();
        sys.tellScreenState(finishedState());
    }
}

void PageFramework::endPage()
{
    sys.keyTrapOn(KeyTrap::NewSignals);
    pageKeyLoop();
    // The key that ended the loop and everything typed ahead with it are thrown away, so none of
    // them acts in the menu.
    while (!sys.readKey().empty()) {
    }
    sys.keyTrapOff(KeyTrap::NewSignals);
    goToMenu();
}

} // namespace tastmod
