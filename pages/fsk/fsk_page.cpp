// SPDX-License-Identifier: GPL-3.0-or-later
// The driver of the FSK page: circuit, note and V.23 table, the entry of A and B, the two curves,
// then the key loop; and the redraw that the new-signals key runs.
#include "pages/fsk/fsk_page.h"

namespace tastmod {

using enum ColourRole;

namespace {

constexpr MenuLine fskMenuLines[] = {
    {8, TextKey::fskMenu1},
    {9, TextKey::fskMenu2},
    {10, TextKey::fskMenu3},
};

} // namespace

// The FSK page shows its V.23 table where the other pages have "Zeigerbilder:", and has no rows or
// curves below those of A and B.
constinit const PageRecord fskRecord{
    .menuChoice = 2,
    .name = "fsk",
    .label = "FSK",
    .menuLines = fskMenuLines,
    .title = {25, 2, colForeground, KitFont::symbols, 1,
              TextKey::fskTitle},
    .sheetTitle = TextKey::sheetTitleFsk,
    .sheetRule = TextKey::sheetRuleFsk,
    .upperRightPanel = TextKey::sheetPanelV23Table,
    .phasorsLabel = false,
    .extraGridLines = {},
    .channelA = "A",
    .channelB = "B",
    .entryCaptionA = {},
    .entryCaptionB = {},
};

const PageRecord& FskPage::record() const { return fskRecord; }

void FskPage::showFskPage()
{
    frame.openPage(*this);
    frame.drawPageFrame();
    frame.drawSectionLabels();
    drawFskCircuit();
    explainCpfsk();
    drawV23Table();
    frame.drawPcmGrid();

    // The curves come only once all sixteen bits are typed.
    frame.captionPcmA();
    frame.enterPcmA();
    frame.captionPcmB();
    frame.enterPcmB();

    explainFskA();
    drawFskOscillogramA();
    explainFskB();
    drawFskOscillogramB();

    frame.endPage();
}

void FskPage::redrawFskSignals()
{
    // Only the signal area changes; circuit, note, table and captions stay as drawn.
    frame.newRandomSignals();
    drawFskOscillogramA();
    drawFskOscillogramB();
}

} // namespace tastmod
