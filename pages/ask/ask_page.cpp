// SPDX-License-Identifier: GPL-3.0-or-later
// The driver of the ASK page: the fixed pictures, the entry of A and B, signal C and the three
// curves, then the key loop; and the redraw that the new-signals key runs.
#include "pages/ask/ask_page.h"

namespace tastmod {

using enum ColourRole;

namespace {

// The ASK page has row C and the zero line of the DCF77 curve below the rows of A and B.
constexpr float askGridLines[] = {signal_area::rowC.lowY, signal_area::curveZeroDcf77};

constexpr MenuLine askMenuLines[] = {
    {3, TextKey::askMenu1},
    {4, TextKey::askMenu2},
    {5, TextKey::askMenu3},
    {6, TextKey::askMenu4},
};

} // namespace

constinit const PageRecord askRecord{
    .menuChoice = 1,
    .name = "ask",
    .label = "ASK",
    .menuLines = askMenuLines,
    .title = {110, 2, colForeground, KitFont::symbols, 1,
              TextKey::askTitle},
    .sheetTitle = TextKey::sheetTitleAsk,
    .sheetRule = TextKey::sheetRuleAsk,
    .upperRightPanel = TextKey::sheetPanelPhasors,
    .phasorsLabel = true,
    .extraGridLines = askGridLines,
    .channelA = "A",
    .channelB = "B",
    .entryCaptionA = {},
    .entryCaptionB = {},
};

const PageRecord& AskPage::record() const { return askRecord; }

void AskPage::showAskPage()
{
    frame.openPage(*this);
    frame.drawPageFrame();
    frame.drawSectionLabels();
    drawAskCircuits();
    drawAskPhasors();
    frame.drawPcmGrid();

    // The oscillograms come only once all sixteen bits are typed.
    frame.captionPcmA();
    frame.enterPcmA();
    frame.captionPcmB();
    frame.enterPcmB();
    captionPcmC();
    frame.drawPcmC();

    explainOok();
    drawOokOscillogram();
    explainBinaryAsk();
    drawBinaryAskOscillogram();
    explainDcf77();
    drawDcf77Oscillogram();

    frame.endPage();
}

void AskPage::redrawAskSignals()
{
    // Only the signal area changes; circuits, phasors and texts stay as drawn.
    frame.newRandomSignals();
    frame.drawPcmC();
    drawOokOscillogram();
    drawBinaryAskOscillogram();
    drawDcf77Oscillogram();
}

} // namespace tastmod
