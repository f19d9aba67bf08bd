// SPDX-License-Identifier: GPL-3.0-or-later
// The driver of the QPSK page: the fixed pictures, the entry of channels L and R, the three
// curves, then the key loop; and the redraw that the new-signals key runs.
#include "pages/qpsk/qpsk_page.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

// The zero line of the QPSK curve below the rows of L and R.
constexpr float qpskGridLines[] = {signal_area::curveZeroQpsk};

// The entry names the two channels beside their rows.
constexpr std::array<KitLine, 2> captionChannelL{{
    {460, 225, colSignalA, KitFont::small, 1, TextKey::qpskEntryA1},
    {460, 237, colSignalA, KitFont::small, 1, TextKey::qpskEntryA2},
}};

constexpr std::array<KitLine, 2> captionChannelR{{
    {460, 300, colSignalB, KitFont::small, 1, TextKey::qpskEntryB1},
    {460, 312, colSignalB, KitFont::small, 1, TextKey::qpskEntryB2},
}};

constexpr MenuLine qpskMenuLines[] = {
    {12, TextKey::qpskMenu1},
    {13, TextKey::qpskMenu2},
    {14, TextKey::qpskMenu3},
    {15, TextKey::qpskMenu4},
};

} // namespace

constinit const PageRecord qpskRecord{
    .menuChoice = 3,
    .name = "qpsk",
    .label = "QPSK",
    .menuLines = qpskMenuLines,
    .title = {110, 2, colForeground, KitFont::symbols, 1,
              TextKey::qpskTitle},
    .sheetTitle = TextKey::sheetTitleQpsk,
    .sheetRule = TextKey::sheetRuleQpsk,
    .upperRightPanel = TextKey::sheetPanelPhasors,
    .phasorsLabel = true,
    .extraGridLines = qpskGridLines,
    .channelA = "L",
    .channelB = "R",
    .entryCaptionA = captionChannelL,
    .entryCaptionB = captionChannelR,
};

const PageRecord& QpskPage::record() const { return qpskRecord; }

void QpskPage::showQpskPage()
{
    frame.openPage(*this);
    frame.drawPageFrame();
    frame.drawSectionLabels();
    drawQpskCircuit();
    drawQpskPhasors();
    frame.drawPcmGrid();

    // The entry writes the captions of channels L and R; the curves come once all sixteen bits
    // are typed.
    frame.enterPcmA();
    frame.enterPcmB();

    drawPskOscillogramA();
    drawPskOscillogramB();
    drawQpskOscillogram();

    frame.endPage();
}

void QpskPage::redrawQpskSignals()
{
    // Only the signal area changes; the curves write their captions again on the same pixels.
    frame.newRandomSignals();
    drawPskOscillogramA();
    drawPskOscillogramB();
    drawQpskOscillogram();
}

} // namespace tastmod
