// SPDX-License-Identifier: GPL-3.0-or-later
// The DCF77 curve and its time marks: the reduction lasts a quarter of a second for a 0 and half
// of it for a 1, and only the first second and the first later one that differs are marked.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tastmod::test {
namespace {

struct MarkedSecond {
    int start;          // long lines at start and start + 54
    int reductionEnd;   // the short line
    const char* length; // "0,1s" or "0,2s"
};

// The marks drawn by hand at their expected places, in the diagram colour.
PixelSet expectedMarks(const std::vector<MarkedSecond>& seconds)
{
    StartedProgram run;
    Platform& sys = run.platform;
    const int grey = run.program.colour(colDiagram);
    for (const MarkedSecond& s : seconds) {
        sys.drawLine(s.start, 431, s.start, 461, grey);
        sys.drawLine(s.start + 54, 431, s.start + 54, 461, grey);
        sys.kitTextAt(s.start + 15, 453, grey, KitFont::small, 1, "T=1s");
        sys.drawLine(s.reductionEnd, 431, s.reductionEnd, 441, grey);
        sys.kitTextAt(s.start + 2, 443, grey, KitFont::small, 1, s.length);
    }
    return pixelsOf(run.screen, 0, 428, 639, 463, grey);
}

// Signal C takes its odd bits from A and its even bits from B: typing `pulses` as both gives
// it those bits.
PixelSet drawnMarks(std::string_view pulses)
{
    return pixelsOf(curvesOf(1, pulses, pulses), 0, 428, 639, 463, defaultColour(colDiagram));
}

TEST(Dcf77Oscillogram, MarksTheFirstSecondAndTheFirstThatDiffers)
{
    struct Case {
        const char* pulses;
        std::vector<MarkedSecond> marked;
    };
    const Case cases[] = {
        {"00000000", {{15, 28, "0,1s"}}},
        {"11111111", {{15, 42, "0,2s"}}},
        {"01000000", {{15, 28, "0,1s"}, {69, 96, "0,2s"}}},
        {"01111111", {{15, 28, "0,1s"}, {69, 96, "0,2s"}}},
        {"11111110", {{15, 42, "0,2s"}, {393, 406, "0,1s"}}},
        {"00011010", {{15, 28, "0,1s"}, {177, 204, "0,2s"}}},
        {"11001111", {{15, 42, "0,2s"}, {123, 136, "0,1s"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulses);
        EXPECT_EQ(drawnMarks(c.pulses), expectedMarks(c.marked));
    }
}

// Highest point of the curve over the columns x1..x2.
int curveTop(const PixelSet& curve, int x1, int x2)
{
    int top = 1000;
    for (auto [x, y] : curve)
        if (x >= x1 && x <= x2)
            top = std::min(top, y);
    return top;
}

TEST(Dcf77Oscillogram, ReductionLastsAQuarterOrHalfOfTheSecond)
{
    const PixelSet curve = pixelsOf(curvesOf(1, "01100010", "01100010"), 0, 405, 639, 449, defaultColour(colSignalC));
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const int start = 15 + 54 * (k - 1);
        const int reduction = "01100010"[k - 1] == '1' ? 27 : 13;
        // The column where the amplitude changes holds points of both parts.
        EXPECT_EQ(curveTop(curve, start, start + reduction - 1), 427 - 3);
        EXPECT_EQ(curveTop(curve, start + reduction + 1, start + 54), 427 - 12);
    }
    // One point or more in every column from 15 to 447, nothing outside.
    std::set<int> columns;
    for (auto p : curve)
        columns.insert(p.first);
    EXPECT_EQ(columns.size(), 433u);
    EXPECT_EQ(*columns.begin(), 15);
    EXPECT_EQ(*columns.rbegin(), 447);
}

TEST(Dcf77Oscillogram, OldLabelsGoWhenItIsDrawnAgain)
{
    // A renewal of the page whose signal C is 01000000 marks other seconds ...
    TypedPage renewed(1, "01000000", "01000000", {}, "Up wait:3");
    const std::string newA = bitsOf(renewed.program.pcmA), newB = bitsOf(renewed.program.pcmB);
    const int grey = renewed.program.colour(colDiagram);
    const PixelSet renewedStrip = pixelsOf(renewed.screen, 0, 441, 639, 463, grey);
    ASSERT_NE(renewedStrip, pixelsOf(TypedPage(1, "01000000", "01000000").screen, 0, 441, 639, 463, grey));
    // ... and its label strip is the one of its new signals alone: the old labels are gone. The
    // lines above the strip are the renewal's to wipe.
    EXPECT_EQ(renewedStrip, pixelsOf(TypedPage(1, newA, newB).screen, 0, 441, 639, 463, grey));
}

} // namespace
} // namespace tastmod::test
