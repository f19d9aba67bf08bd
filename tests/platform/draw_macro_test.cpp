// SPDX-License-Identifier: GPL-3.0-or-later
// The draw-macro pen: moves, prefixes, turn angles, colours by reference.
#include "support/headless_run.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

TEST(DrawMacro, VcoSquareOfTheForwardChannelEndsWhereTheCircuitNeedsIt)
{
    HeadlessRun r("");
    int colDiagram = 8;
    r.platform.drawMacro(colourFrom(colDiagram));
    r.platform.drawMacro("BM17,47TA0");
    r.platform.drawMacro("R100U15TA333NR32TA0R30D30L30TA27NR32TA0U15BR30R80TA335NL7TA25NL7TA0R210");
    // The square (117,32)-(147,62) with the line in and out, ending at (437,47).
    for (int x = 117; x <= 147; ++x) {
        EXPECT_EQ(r.pixel(x, 32), 8) << x;
        EXPECT_EQ(r.pixel(x, 62), 8) << x;
    }
    for (int y = 32; y <= 62; ++y) {
        EXPECT_EQ(r.pixel(117, y), 8) << y;
        EXPECT_EQ(r.pixel(147, y), 8) << y;
    }
    EXPECT_EQ(r.pixel(17, 47), 8);
    EXPECT_EQ(r.pixel(116, 47), 8);
    EXPECT_EQ(r.pixel(130, 47), 0) << "BR30 moves through the square without drawing";
    EXPECT_EQ(r.pixel(146, 47), 8) << "the two strokes meet at the middle of the right side";
    EXPECT_EQ(r.pixel(227, 47), 8);
    EXPECT_EQ(r.pixel(437, 47), 8);
    EXPECT_EQ(r.pixel(438, 47), 0);
}

TEST(DrawMacro, TurnedMovesRoundAndThePenKeepsItsStateBetweenCalls)
{
    struct Case {
        const char* commands;
        int x, y;
    };
    // From (100,100): under angle a a move (dx, dy) becomes (round(dx cos a + dy sin a), round(dy cos a - dx sin a)).
    const Case cases[] = {
        {"BM100,100TA90R50", 100, 50},    // counter-clockwise: right turns into up
        {"BM100,100TA180R70", 30, 100},
        {"BM100,100TA45R71", 150, 50},    // 50.2 -> 50
        {"BM100,100TA120R15", 92, 87},    // (-7.5, -12.99) -> (-8, -13)
        {"BM100,100TA0G10", 90, 110},
        {"BM100,100TA0NR20D5", 100, 105}, // N returns to the start of its move
    };
    for (const auto& c : cases) {
        HeadlessRun r("");
        r.platform.drawMacro(c.commands);
        r.platform.drawMacro("C4");
        r.platform.drawMacro("NR0");   // a dot at the pen, wherever it is
        EXPECT_EQ(r.pixel(c.x, c.y), 4) << c.commands;
    }
}

TEST(DrawMacro, ColourByReferenceIsReadWhenTheStringIsDrawn)
{
    HeadlessRun r("");
    int role = 2;
    PenColourFrom setColour = colourFrom(role);
    role = 5;   // changed after the command was made: the pen reads 5
    r.platform.drawMacro(setColour);
    r.platform.drawMacro("BM10,10R3");
    EXPECT_EQ(r.pixel(12, 10), 5);
    role = 9;   // the pen keeps the colour it read
    r.platform.drawMacro("R3");
    EXPECT_EQ(r.pixel(15, 10), 5);
}

TEST(DrawMacro, OtherPrimitivesMoveThePenToTheirLastPoint)
{
    HeadlessRun r("");
    r.platform.drawLine(5, 5, 40, 20, 3);
    r.platform.drawMacro("C6R2");
    EXPECT_EQ(r.pixel(42, 20), 6);
}

TEST(DrawMacro, MalformedStringsAreRejected)
{
    HeadlessRun r("");
    for (const char* bad : {"X5", "M10", "TA400", "C=", "C=8", "B"})
        EXPECT_THROW(r.platform.drawMacro(bad), std::invalid_argument) << bad;
}

} // namespace
} // namespace tastmod::test
