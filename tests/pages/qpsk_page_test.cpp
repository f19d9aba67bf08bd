// SPDX-License-Identifier: GPL-3.0-or-later
// The QPSK page end to end: from the menu key "3" through the entry of channels L and R to the finished
// page with its three curves, the phase colours in every scheme, and the renewal with cursor up.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace tastmod::test {
namespace {

// Cells 1 to 4 and 5 to 8 hold the bit pairs (0,0) (1,0) (1,1) (0,1): 45°, 135°, 225°, 315°.
const std::string bitsL = "01100110";
const std::string bitsR = "00110011";
// "3" opens the page at the end of the menu's first 0.4 s cycle; the sixteen bits typed with it
// are read one per blink cycle, so the page is complete after about 4 s.
const std::string openQpskPage = "3 " + bitsL + bitsR + " ";

std::set<int> coloursIn(const Screen& screen, int x1, int y1, int x2, int y2, int except)
{
    std::set<int> colours;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (screen.at(x, y) != except)
                colours.insert(screen.at(x, y));
    return colours;
}

TEST(QpskPage, DrawsTheCurvesOfTheTypedSignals)
{
    HeadlessRun run(openQpskPage + "wait:6");
    run.run();
    Program& p = run.program;
    EXPECT_EQ(bitsOf(p.pcmA), bitsL);
    EXPECT_EQ(bitsOf(p.pcmB), bitsR);
    // PSK of L and R across all eight cells, the QPSK curve in its four colours.
    EXPECT_GE(run.count(15, 265, 447, 289, p.colour(colSignalA)), 433);
    EXPECT_GE(run.count(15, 340, 447, 364, p.colour(colSignalB)), 433);
    for (int colour : {p.colour(colPhase45), p.colour(colHighlight), p.colour(colSignalC), p.colour(colPhase315)})
        EXPECT_GT(run.count(15, 375, 447, 409, colour), 2 * 54) << colour;
    EXPECT_FALSE(menuShown(run));
}

TEST(QpskPage, CurvesComeOnlyAfterAllSixteenBits)
{
    HeadlessRun run("3 " + bitsL + "0011001 wait:6");
    run.run();
    const Program& p = run.program;
    EXPECT_EQ(run.count(1, 262, 450, 292, p.colour(colSignalA)), 0);
    EXPECT_EQ(run.count(1, 337, 450, 367, p.colour(colSignalB)), 0);
    EXPECT_EQ(coloursIn(run.screen, 1, 370, 450, 425, 0), std::set<int>{p.colour(colDiagram)});
    // The right panel has the channel captions, none of the curves.
    EXPECT_EQ(run.count(460, 270, 638, 430, p.colour(colHighlight)), 0);
}

// One colour scheme, chosen in the colour menu.
struct Scheme {
    std::string_view name;
    std::string_view key;
};

void PrintTo(const Scheme& scheme, std::ostream* out) { *out << scheme.name; }

class EveryScheme : public testing::TestWithParam<Scheme> {};

TEST_P(EveryScheme, EachPhaseHasTheSameColourInTheDiagramAndInTheCurve)
{
    HeadlessRun run("f wait:1 " + std::string(GetParam().key) + " wait:1 " + openQpskPage + "wait:6");
    run.run();
    const Program& p = run.program;
    ASSERT_EQ(bitsOf(p.pcmA) + bitsOf(p.pcmB), bitsL + bitsR);

    struct Phase {
        ColourRole role;
        int phasorX, phasorY;   // a point on the 71-pixel phasor, 20 pixels from the origin each way
        int labelX, labelY;     // its label in the diagram
    };
    const Phase phases[] = {
        {colPhase45, 573, 80, 606, 46},
        {colHighlight, 533, 80, 475, 46},
        {colSignalC, 533, 120, 475, 148},
        {colPhase315, 573, 120, 606, 148},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Phase& ph = phases[i];
        const std::set<int> colour{p.colour(ph.role) % 16};
        EXPECT_EQ(run.pixel(ph.phasorX, ph.phasorY), p.colour(ph.role) % 16);
        EXPECT_EQ(coloursIn(run.screen, ph.labelX, ph.labelY, ph.labelX + 15, ph.labelY + 7, 0), colour);
        for (int k : {i + 1, i + 5}) {
            // The cell's curve (the grid line at y 392 left out) and its label.
            std::set<int> curve = coloursIn(run.screen, qpskCellLeft(k) + 1, 370, qpskCellLeft(k) + 53, 391, 0);
            curve.merge(coloursIn(run.screen, qpskCellLeft(k) + 1, 393, qpskCellLeft(k) + 53, 410, 0));
            EXPECT_EQ(curve, colour) << "cell " << k;
            EXPECT_EQ(coloursIn(run.screen, qpskCellLeft(k) + 13, 414, qpskCellLeft(k) + 33, 421, 0), colour) << "cell " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(QpskPage, EveryScheme,
                         testing::Values(Scheme{"FullColour", "Enter"}, Scheme{"PrintBlackOnWhite", "s"},
                                         Scheme{"PrintWhiteOnBlack", "w"}, Scheme{"BlackBackground", "f"},
                                         Scheme{"WhiteBackground", "c"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows y1..y2 of the signal area, as shown: the renewal wipes in colBackground (63, which
// draws colour 15), a new page starts from colour 0 showing the background value; both are white.
bool sameRowsAsShown(const Screen& a, const Screen& b, int y1, int y2)
{
    const auto paletteA = a.palette();
    const auto paletteB = b.palette();
    for (int y = y1; y <= y2; ++y)
        for (int x = 1; x <= 450; ++x)
            if (paletteA[a.at(x, y)] != paletteB[b.at(x, y)])
                return false;
    return true;
}

TEST(QpskPage, RenewalRedrawsTheSignalAreaAndTheCaptionsOnTheSamePixels)
{
    HeadlessRun typed(openQpskPage + "wait:9");
    typed.run();
    HeadlessRun renewed(openQpskPage + "wait:6 Up wait:3");
    renewed.run();
    const std::string newL = bitsOf(renewed.program.pcmA);
    const std::string newR = bitsOf(renewed.program.pcmB);
    // The new signals give some cell another phase (and label) than the typed ones.
    bool otherPhase = false;
    for (std::size_t k = 0; k < 8; ++k)
        otherPhase |= newL[k] != bitsL[k] || newR[k] != bitsR[k];
    ASSERT_TRUE(otherPhase);

    // Circuit, phasors, and the captions that the curves write again in the right panel.
    EXPECT_TRUE(sameOutsideTheSignalArea(typed.screen, renewed.screen));
    // Nothing of the old curves and phase labels is left: they are what typing the new bits
    // gives. (The digits under the bit cells differ: random bits are labelled " 0" and " 1".)
    HeadlessRun typedNew("3 " + newL + newR + " wait:9");
    typedNew.run();
    EXPECT_TRUE(sameRowsAsShown(renewed.screen, typedNew.screen, 262, 292));
    EXPECT_TRUE(sameRowsAsShown(renewed.screen, typedNew.screen, 337, 440));
    EXPECT_FALSE(menuShown(renewed));
}

TEST(QpskPage, CurvesAreTheSameAfterTheAskPageWasShown)
{
    HeadlessRun alone(openQpskPage + "wait:6");
    alone.run();
    HeadlessRun afterAsk("1 0110100111110000 wait:6 x wait:2 " + openQpskPage + "wait:6");
    afterAsk.run();
    ASSERT_EQ(bitsOf(afterAsk.program.pcmA) + bitsOf(afterAsk.program.pcmB), bitsL + bitsR);
    // The whole page but the bottom bar, whose key symbol blinks.
    for (int y = 0; y < 464; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(alone.pixel(x, y), afterAsk.pixel(x, y)) << "at (" << x << ", " << y << ")";
}

TEST(QpskPage, CurvesAreTheSameAfterTheOtherPagesDrewTheirs)
{
    // Whatever the other pages' curves and their renewals leave in the shared oscillogram state
    // must not show.
    HeadlessRun alone(openQpskPage + "wait:6");
    alone.run();
    HeadlessRun after("1 0110100111110000 wait:6 Up wait:3 x wait:2 2 0110100110010110 wait:6 Up wait:3 x wait:2 " +
                      openQpskPage + "wait:6");
    after.run();
    ASSERT_EQ(bitsOf(after.program.pcmA) + bitsOf(after.program.pcmB), bitsL + bitsR);
    EXPECT_TRUE(sameAboveTheBottomBar(alone.screen, after.screen));
}

} // namespace
} // namespace tastmod::test
