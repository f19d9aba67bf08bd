// SPDX-License-Identifier: GPL-3.0-or-later
// The bit rows: geometry of 0 lines and 1 blocks, the digits under the cells, signal C made of
// A and B, and the grey base lines of each page.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tastmod::test {
namespace {

struct Row {
    const char* name;
    void (PageFramework::*place)();
    int highY, lowY, labelY;
    ColourRole colour;
};

const Row rows[] = {
    {"A", &PageFramework::setRowA, 227, 247, 249, colSignalA},
    {"B", &PageFramework::setRowB, 301, 321, 324, colSignalB},
    {"C", &PageFramework::setRowC, 379, 399, 401, colDcfPulse},
};

void drawRow(Program& p, const Row& row, std::string_view digit, void (PageFramework::*bit)())
{
    (p.framework.*row.place)();
    for (int k = 0; k < 8; ++k) {
        p.framework.bitText = digit;
        (p.framework.*bit)();
    }
}

TEST(BitRows, EightZerosAreOneLineOnTheZeroLine)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartedProgram run;
        const int colour = run.program.colour(row.colour);
        drawRow(run.program, row, "0", &PageFramework::drawPcmBit0);
        EXPECT_EQ(run.count(15, row.lowY, 447, row.lowY, colour), 433);
        EXPECT_NE(run.pixel(14, row.lowY), colour);
        EXPECT_NE(run.pixel(448, row.lowY), colour);
        EXPECT_EQ(run.count(0, row.highY - 5, 639, row.lowY - 1, colour), 0);
        EXPECT_EQ(run.program.cellX, 15 + 8 * 54);
    }
}

TEST(BitRows, EightOnesAreOneBlock)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartedProgram run;
        const int colour = run.program.colour(row.colour);
        drawRow(run.program, row, "1", &PageFramework::drawPcmBit1);
        const int height = row.lowY - row.highY + 1;
        EXPECT_EQ(run.count(15, row.highY, 447, row.lowY, colour), 433 * height);
        EXPECT_EQ(run.count(0, row.highY - 1, 639, row.highY - 1, colour), 0);
        EXPECT_EQ(run.count(14, row.highY, 14, row.lowY, colour), 0);
        EXPECT_EQ(run.count(448, row.highY, 448, row.lowY, colour), 0);
    }
}

// Leftmost column of the first cell's digit.
int firstDigitX(std::string_view digit, void (PageFramework::*bit)())
{
    StartedProgram run;
    run.program.framework.setRowA();
    run.program.framework.bitText = digit;
    (run.program.framework.*bit)();
    for (int x = 15; x < 69; ++x)
        if (run.count(x, 249, x, 262, run.program.colour(colSignalA)) > 0)
            return x;
    return -1;
}

TEST(BitRows, GeneratedDigitsStandOneBlankRightOfTypedOnes)
{
    // The blank of font 35 is 3 pixels wide, plus 1 of spacing.
    EXPECT_EQ(firstDigitX(" 0", &PageFramework::drawPcmBit0) - firstDigitX("0", &PageFramework::drawPcmBit0), 4);
    EXPECT_EQ(firstDigitX(" 1", &PageFramework::drawPcmBit1) - firstDigitX("1", &PageFramework::drawPcmBit1), 4);
    EXPECT_GE(firstDigitX("0", &PageFramework::drawPcmBit0), 40);
}

TEST(BitRows, SignalCTakesOddBitsFromAAndEvenBitsFromB)
{
    struct Case {
        const char *a, *b, *c;
    };
    const Case cases[] = {
        {"11111111", "00000000", "10101010"},
        {"00000000", "11111111", "01010101"},
        // The bits that C does not take are the opposite of those it takes.
        {"10101010", "01010101", "11111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        StartedProgram run;
        run.program.pcmA = pcm(c.a);
        run.program.pcmB = pcm(c.b);
        run.program.framework.drawPcmC();
        EXPECT_EQ(bitsOf(run.program.pcmC), c.c);
        for (int k = 1; k <= 8; ++k) {
            // The middle of cell k, half way up the block.
            const bool shownAsOne = run.pixel(15 + 54 * (k - 1) + 27, 389) == run.program.colour(colDcfPulse);
            EXPECT_EQ(shownAsOne, c.c[k - 1] == '1') << "bit " << k;
        }
    }
}

TEST(BitRows, EachPageHasItsOwnBaseLines)
{
    struct Case {
        int page;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {1, {247, 277, 321, 352, 399, 427}},
        {2, {247, 277, 321, 352}},
        {3, {247, 277, 321, 352, 392}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        StartedProgram run("wait:600", c.page);
        run.program.framework.drawPcmGrid();
        const int grey = run.program.colour(colDiagram);
        std::vector<int> found;
        for (int y = 0; y < 480; ++y)
            if (run.count(0, y, 639, y, grey) > 0)
                found.push_back(y);
        EXPECT_EQ(found, c.lines);
        for (int y : c.lines) {
            EXPECT_EQ(run.count(15, y, 447, y, grey), 433) << "y " << y;
            EXPECT_NE(run.pixel(14, y), grey);
            EXPECT_NE(run.pixel(448, y), grey);
        }
    }
}

} // namespace
} // namespace tastmod::test
