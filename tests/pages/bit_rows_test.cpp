// SPDX-License-Identifier: GPL-3.0-or-later
// The bit rows: geometry of 0 lines and 1 blocks, the digits under the cells, signal C made of
// A and B, and the grey base lines of each page.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

// A row drawn with eight equal bits: rows A and B as the entry draws their typed bits, row C as
// it is made from A and B.
struct Row {
    const char* name;
    int highY, lowY, labelY;
    ColourRole colour;
};

const Row rows[] = {
    {"A", 227, 247, 249, colSignalA},
    {"B", 301, 321, 324, colSignalB},
    {"C", 379, 399, 401, colDcfPulse},
};

std::unique_ptr<StartedProgram> drawnRow(const Row& row, char digit)
{
    const std::string bits(8, digit);
    auto run = std::make_unique<StartedProgram>(bits + " wait:600");
    if (row.name == std::string_view("A")) {
        run->program.framework.enterPcmA();
    } else if (row.name == std::string_view("B")) {
        run->program.framework.enterPcmB();
    } else {
        run->program.pcmA = run->program.pcmB = pcm(bits);
        run->program.framework.drawPcmC();
    }
    return run;
}

TEST(BitRows, EightZerosAreOneLineOnTheZeroLine)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto run = drawnRow(row, '0');
        const int colour = run->program.colour(row.colour);
        EXPECT_EQ(run->count(15, row.lowY, 447, row.lowY, colour), 433);
        EXPECT_NE(run->pixel(14, row.lowY), colour);
        EXPECT_NE(run->pixel(448, row.lowY), colour);
        EXPECT_EQ(run->count(0, row.highY - 5, 639, row.lowY - 1, colour), 0);
        EXPECT_EQ(run->program.cellX, 15 + 8 * 54);
    }
}

TEST(BitRows, EightOnesAreOneBlock)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto run = drawnRow(row, '1');
        const int colour = run->program.colour(row.colour);
        const int height = row.lowY - row.highY + 1;
        EXPECT_EQ(run->count(15, row.highY, 447, row.lowY, colour), 433 * height);
        EXPECT_EQ(run->count(0, row.highY - 1, 639, row.highY - 1, colour), 0);
        EXPECT_EQ(run->count(14, row.highY, 14, row.lowY, colour), 0);
        EXPECT_EQ(run->count(448, row.highY, 448, row.lowY, colour), 0);
    }
}

// Leftmost column of the first cell's digit in a row of eight `digit` bits: typed into row A, or
// made for row C from A and B, which labels its bits as the generator does.
int firstDigitX(const Row& row, char digit)
{
    const auto run = drawnRow(row, digit);
    for (int x = 15; x < 69; ++x)
        if (run->count(x, row.labelY, x, row.labelY + 13, run->program.colour(row.colour)) > 0)
            return x;
    return -1;
}

TEST(BitRows, GeneratedDigitsStandOneBlankRightOfTypedOnes)
{
    // The blank of font 35 is 3 pixels wide, plus 1 of spacing.
    const Row& typed = rows[0];
    const Row& generated = rows[2];
    EXPECT_EQ(firstDigitX(generated, '0') - firstDigitX(typed, '0'), 4);
    EXPECT_EQ(firstDigitX(generated, '1') - firstDigitX(typed, '1'), 4);
    EXPECT_GE(firstDigitX(typed, '0'), 40);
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
