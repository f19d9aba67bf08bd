// The bit rows of the signal area: a 0 is a line on the row's 0-line, a 1 a filled block, each
// with its digit underneath. Cells are 54 pixels apart and share their border column, so a row of
// eight cells runs from x 15 to x 447. Drawing is transparent: callers clear first.
#include "shell/program.h"

#include <array>

namespace tastmod {
namespace {

struct RowPlace {
    float highY, lowY, labelY;
};

constexpr RowPlace rowA{227, 247, 249};
constexpr RowPlace rowB{301, 321, 324};
constexpr RowPlace rowC{379, 399, 401};

// The first cell's left edge, and its label 25 pixels further right.
constexpr float firstCellX = 15;
constexpr float firstLabelX = 40;
constexpr float cellWidth = 54;

void placeCursor(BitRowCursor& cursor, const RowPlace& row, int colour)
{
    cursor.cellX = firstCellX;
    cursor.highY = row.highY;
    cursor.lowY = row.lowY;
    cursor.labelX = firstLabelX;
    cursor.labelY = row.labelY;
    cursor.colBitZero = colour;
    cursor.colBitOne = colour;
    cursor.colPrompt = colour;
}

// Base lines of every page: the 0-lines of rows A and B and the zero lines of their curves.
constexpr std::array<float, 4> commonGridY{247, 277, 321, 352};

} // namespace

void Program::setRowA() { placeCursor(*this, rowA, colSignalA); }
void Program::setRowB() { placeCursor(*this, rowB, colSignalB); }
void Program::setRowC() { placeCursor(*this, rowC, colDcfPulse); }

void Program::drawPcmBit0()
{
    // A "?" left by the entry prompt goes first, then the digit.
    sys.kitText(labelY, labelX, colBackground, 35, 1, "?");
    sys.kitText(labelY, labelX, colBitZero, 35, 1, bitText);
    const float endX = cellX + cellWidth;
    for (float x = cellX; x <= endX; x += 1)
        sys.setPixel(x, lowY, colBitZero);
    cellX += cellWidth;
    labelX += cellWidth;
}

void Program::drawPcmBit1()
{
    sys.kitText(labelY, labelX, colBackground, 35, 1, "?");
    sys.kitText(labelY, labelX, colBitOne, 35, 1, bitText);
    // Column by column from the left.
    const float endX = cellX + cellWidth;
    for (float x = cellX; x <= endX; x += 1)
        for (float y = highY; y <= lowY; y += 1)
            sys.setPixel(x, y, colBitOne);
    cellX += cellWidth;
    labelX += cellWidth;
}

void Program::drawPcmGrid()
{
    sys.setColours(colDiagram);
    for (float y : commonGridY)
        sys.drawLine(15, y, 447, y, colDiagram);
    // Page 3 has the zero line of its QPSK curve; page 1 row C and the DCF77 zero line.
    if (menuChoice == 3)
        sys.drawLine(15, 392, 447, 392, colDiagram);
    if (menuChoice == 1) {
        sys.drawLine(15, 399, 447, 399, colDiagram);
        sys.drawLine(15, 427, 447, 427, colDiagram);
    }
}

void Program::drawPcmC()
{
    sys.setColours(colDcfPulse, colBackground);
    setRowC();
    // The DCF77 pulse sequence takes its odd bits from A and its even bits from B.
    for (std::size_t k = 1; k <= 8; ++k) {
        pcmC[k] = (k % 2 == 1) ? pcmA[k] : pcmB[k];
        bitText = numberToText(pcmC[k]);
        if (pcmC[k] == 0)
            drawPcmBit0();
        else
            drawPcmBit1();
    }
}

} // namespace tastmod
