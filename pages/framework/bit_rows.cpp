// SPDX-License-Identifier: GPL-3.0-or-later
// The bit rows of the signal area: a 0 is a line on the row's 0-line, a 1 a filled block, each
// with its digit underneath. Drawing is transparent: callers clear first.
#include "pages/framework/page_framework.h"

namespace tastmod {

using enum ColourRole;

namespace {

using namespace signal_area;

void placeCursor(BitRowCursor& cursor, const RowPlace& row, int colour)
{
    cursor.cellX = firstCellX;
    cursor.highY = row.highY;
    cursor.lowY = row.lowY;
    cursor.labelX = firstCellX + labelOffsetX;
    cursor.labelY = row.labelY;
    cursor.colRow = colour;
}

// Base lines of every page: the 0-lines of rows A and B and the zero lines of their curves, those
// of A first (a page of one signal has only these two).
constexpr float commonGridY[] = {rowA.lowY, curveZeroA, rowB.lowY, curveZeroB};
constexpr std::size_t gridLinesOfA = 2;

} // namespace

void PageFramework::setRowA() { placeCursor(s, rowA, s.colour(colSignalA)); }
void PageFramework::setRowB() { placeCursor(s, rowB, s.colour(colSignalB)); }
void PageFramework::setRowC() { placeCursor(s, rowC, s.colour(colDcfPulse)); }

// An exercise that leaves out the bits keeps the cell empty: its two borders stand on the
// 0-line in the colour of the base lines, and the student writes the bit in.
void PageFramework::drawEmptyCell()
{
    sys.kitTextAt(s.labelX, s.labelY, s.colour(colBackground), KitFont::letters, 1, "?");
    sys.drawLine(s.cellX, s.highY, s.cellX, s.lowY, s.colour(colDiagram));
    sys.drawLine(s.cellX + cellWidth, s.highY, s.cellX + cellWidth, s.lowY, s.colour(colDiagram));
    s.cellX += cellWidth;
    s.labelX += cellWidth;
}

void PageFramework::drawPcmBit0(std::string_view bitText)
{
    // A bit cell is one paced step, the first thing of the cell, so it appears whole.
    sys.pacedStep();
    if (!s.pictureParts.bits)
        return drawEmptyCell();
    // A "?" left by the entry prompt goes first, then the digit.
    sys.kitTextAt(s.labelX, s.labelY, s.colour(colBackground), KitFont::letters, 1, "?");
    sys.kitTextAt(s.labelX, s.labelY, s.colRow, KitFont::letters, 1, bitText);
    // The 0-line, cellX to cellX + 54, as one row fill: the cells lie on whole pixels.
    sys.fillBox(s.cellX, s.lowY, s.cellX + cellWidth, s.lowY, s.colRow);
    s.cellX += cellWidth;
    s.labelX += cellWidth;
}

void PageFramework::drawPcmBit1(std::string_view bitText)
{
    sys.pacedStep();
    if (!s.pictureParts.bits)
        return drawEmptyCell();
    sys.kitTextAt(s.labelX, s.labelY, s.colour(colBackground), KitFont::letters, 1, "?");
    sys.kitTextAt(s.labelX, s.labelY, s.colRow, KitFont::letters, 1, bitText);
    // The block of 55 x 21 pixels, highY to lowY, both border columns included.
    sys.fillBox(s.cellX, s.highY, s.cellX + cellWidth, s.lowY, s.colRow);
    s.cellX += cellWidth;
    s.labelX += cellWidth;
}

void PageFramework::storeRow(PcmSignal& signal, char asked, std::string_view channelLetter)
{
    for (std::size_t k = 1; k <= bitsPerRow; ++k) {
        if (asked != 0)
            sys.tellScreenState({ScreenState::Kind::BitAsked, std::string(page().name), asked, static_cast<int>(k), {}, {}});
        const PcmBit bit = asked != 0 ? readBitKey(channelLetter) : randomBit();
        signal[k] = bit.bitValue;
        drawBit(bit);
    }
}

ScreenState PageFramework::finishedState() const
{
    ScreenState state{ScreenState::Kind::PageFinished, std::string(page().name), 0, 0, {}, {}};
    for (std::size_t k = 1; k <= bitsPerRow; ++k) {
        state.bitsA += s.pcmA[k] == 0 ? '0' : '1';
        if (page().signals == 2)
            state.bitsB += s.pcmB[k] == 0 ? '0' : '1';
    }
    return state;
}

void PageFramework::drawBit(const PcmBit& bit)
{
    if (bit.bitValue == 0)
        drawPcmBit0(bit.bitText);
    else
        drawPcmBit1(bit.bitText);
}

void PageFramework::drawPcmGrid()
{
    sys.setColours(s.colour(colDiagram));
    const std::span<const float> common(commonGridY);
    for (float y : page().signals == 2 ? common : common.first(gridLinesOfA))
        sys.drawLine(firstCellX, y, lastCellEndX, y, s.colour(colDiagram));
    // The zero lines of the page's own further rows and curves.
    for (float y : page().extraGridLines)
        sys.drawLine(firstCellX, y, lastCellEndX, y, s.colour(colDiagram));
}

void PageFramework::drawPcmC()
{
    sys.setColours(s.colour(colDcfPulse), s.colour(colBackground));
    setRowC();
    // The DCF77 pulse sequence takes its odd bits from A and its even bits from B.
    for (std::size_t k = 1; k <= bitsPerRow; ++k) {
        s.pcmC[k] = (k % 2 == 1) ? s.pcmA[k] : s.pcmB[k];
        drawBit({s.pcmC[k], numberToText(s.pcmC[k])});
    }
}

} // namespace tastmod
