// SPDX-License-Identifier: GPL-3.0-or-later
// The PSK curves of the two branches and the QPSK curve: PSK of A turns back at the zero line where
// its bit changes, PSK of B jumps between its peaks, and the QPSK curve gives each bit pair its
// phase, its colour and its label under the cell.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

using namespace tastmod::literals;

// The three curves of the page typed with `bitsA` and `bitsB`, without the rest of the page, so
// every pixel left of the right panel belongs to a curve or a label; and the page itself.
struct QpskCurves {
    QpskCurves(std::string_view bitsA, std::string_view bitsB)
        : screen(curvesOf(3, bitsA, bitsB)), page(3, bitsA, bitsB)
    {
    }
    int pixel(int x, int y) const { return screen.at(x, y); }
    Screen screen;
    TypedPage page;
};

// The colours found in the box, colour 0 (nothing drawn) left out.
std::set<int> coloursIn(const Screen& screen, int x1, int y1, int x2, int y2)
{
    std::set<int> colours;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (screen.at(x, y) != 0)
                colours.insert(screen.at(x, y));
    return colours;
}

// The QPSK curve of cell k, away from the border columns that it shares with its neighbours.
std::set<int> curveColours(const Screen& screen, int k)
{
    return coloursIn(screen, qpskCellLeft(k) + 1, 370, qpskCellLeft(k) + 53, 410);
}

// The label strip under the QPSK curve (font 32 is 8 rows high).
PixelSet labelStrip(const Screen& screen, int colour)
{
    return pixelsOf(screen, 0, 412, 450, 423, colour);
}

// What the labels `texts` (one a cell) look like, written by the kit at x 28, 82, ..., 406.
PixelSet expectedLabels(const std::vector<std::string_view>& texts, int colour)
{
    StartedProgram blank;
    for (std::size_t i = 0; i < texts.size(); ++i)
        blank.platform.kitTextAt(28 + 54 * static_cast<int>(i), 414, colour, KitFont::small, 1, texts[i]);
    return pixelsOf(blank.screen, 0, 412, 450, 423, colour);
}

class EqualSignals : public testing::TestWithParam<std::string_view> {};

TEST_P(EqualSignals, GiveOnlyThe45And225DegreeCells)
{
    const std::string_view bits = GetParam();
    QpskCurves curves(bits, bits);
    const Program& p = curves.page.program;
    std::vector<std::string_view> labels45, labels225;
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const bool one = bits[static_cast<std::size_t>(k - 1)] == '1';
        EXPECT_EQ(curveColours(curves.screen, k), std::set<int>{one ? p.colour(colSignalC) : p.colour(colPhase45)});
        labels45.push_back(one ? "    " : " 45°"_cp);
        labels225.push_back(one ? "225°"_cp : "    ");
    }
    EXPECT_EQ(labelStrip(curves.screen, p.colour(colPhase45)), expectedLabels(labels45, p.colour(colPhase45)));
    EXPECT_EQ(labelStrip(curves.screen, p.colour(colSignalC)), expectedLabels(labels225, p.colour(colSignalC)));
    // Nothing of 135° or 315°.
    std::set<int> others = coloursIn(curves.screen, 0, 366, 450, 425);
    others.erase(p.colour(colPhase45));
    others.erase(p.colour(colSignalC));
    EXPECT_TRUE(others.empty());
}

INSTANTIATE_TEST_SUITE_P(QpskOscillogram, EqualSignals,
                         testing::Values("01101001", "00000000", "11111111", "10000001"));

TEST(QpskOscillogram, AAllZeroAndBAllOneIsOneUnbroken315DegreeCurveOf24Periods)
{
    QpskCurves curves("00000000", "11111111");
    const Program& p = curves.page.program;
    const PixelSet curve = pixelsOf(curves.screen, 0, 366, 450, 411, p.colour(colPhase315));
    auto spans = columnSpans(curve);
    ASSERT_EQ(spans.size(), 433u);
    EXPECT_EQ(spans.begin()->first, 15);
    EXPECT_EQ(spans.rbegin()->first, 447);
    for (int x = 16; x <= 447; ++x)
        EXPECT_TRUE(touch(spans[x - 1], spans[x])) << "gap between columns " << x - 1 << " and " << x;
    auto [top, bottom] = std::minmax_element(curve.begin(), curve.end(),
                                             [](auto a, auto b) { return a.second < b.second; });
    EXPECT_EQ(top->second, 375);
    EXPECT_EQ(bottom->second, 409);
    EXPECT_EQ(runsReaching(curve, 375, 0, 450).size(), 24u);
    EXPECT_EQ(runsReaching(curve, 409, 0, 450).size(), 24u);
    // 315°: the curve starts about 12 pixels below the zero line, rising.
    EXPECT_EQ(spans[15].bottom, 404);
    EXPECT_LT(spans[17].bottom, 404);

    EXPECT_EQ(labelStrip(curves.screen, p.colour(colPhase315)), expectedLabels(std::vector(8, "315°"_cp), p.colour(colPhase315)));
    EXPECT_EQ(coloursIn(curves.screen, 0, 366, 450, 425), std::set<int>{p.colour(colPhase315)});
}

TEST(QpskOscillogram, EachBitPairHasItsPhaseColourAndLabel)
{
    // Cells: (0,0) (1,0) (1,1) (0,1), twice.
    QpskCurves curves("01100110", "00110011");
    const Program& p = curves.page.program;
    const int colours[] = {p.colour(colPhase45), p.colour(colHighlight), p.colour(colSignalC), p.colour(colPhase315)};
    const std::string_view labels[] = {" 45°"_cp, "135°"_cp, "225°"_cp, "315°"_cp};
    // Where each cell starts, 392 - 17 sin(phase), and how far in its first crest comes,
    // 18 (1/4 - phase/360°) pixels modulo the period.
    const int startY[] = {380, 380, 404, 404};
    const float firstCrest[] = {2.25f, 15.75f, 11.25f, 6.75f};
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const int phase = (k - 1) % 4;
        EXPECT_EQ(curveColours(curves.screen, k), std::set<int>{colours[phase]});
        EXPECT_EQ(curves.pixel(qpskCellLeft(k), startY[phase]), colours[phase]);
        int crestX = qpskCellLeft(k) + 1;
        while (crestX < qpskCellLeft(k) + 54 && curves.pixel(crestX, 375) == 0)
            ++crestX;
        EXPECT_NEAR(crestX - qpskCellLeft(k), firstCrest[phase], 1.0);
        std::vector<std::string_view> only(8, "    ");
        only[static_cast<std::size_t>(k - 1)] = labels[phase];
        const PixelSet strip = labelStrip(curves.screen, colours[phase]);
        PixelSet inCell;
        for (auto pixel : strip)
            if (pixel.first >= qpskCellLeft(k) && pixel.first < qpskCellLeft(k) + 54)
                inCell.insert(pixel);
        EXPECT_EQ(inCell, expectedLabels(only, colours[phase]));
    }
}

TEST(QpskOscillogram, KeepsTheForegroundThatPskOfBLeft)
{
    QpskCurves curves("01100110", "00110011");
    EXPECT_EQ(curves.page.platform.foregroundColour(), curves.page.program.colour(colSignalB));
    EXPECT_EQ(curves.page.program.cellX, 447);
}

TEST(PskOscillogramA, EveryCellStartsAtTheZeroLineAndABitChangeTurnsBack)
{
    QpskCurves curves("01100100", "00000000");
    const Program& p = curves.page.program;
    const PixelSet curve = pixelsOf(curves.screen, 0, 260, 450, 295, p.colour(colSignalA));
    auto spans = columnSpans(curve);
    ASSERT_EQ(spans.size(), 433u);
    for (int x = 16; x <= 447; ++x)
        EXPECT_TRUE(touch(spans[x - 1], spans[x])) << "gap between columns " << x - 1 << " and " << x;
    const std::string bits = "01100100";
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(curve.count({qpskCellLeft(k), 277}), 1u);
        // Rising for 0, falling for 1.
        if (bits[static_cast<std::size_t>(k - 1)] == '0')
            EXPECT_LT(spans[qpskCellLeft(k) + 2].bottom, 277);
        else
            EXPECT_GT(spans[qpskCellLeft(k) + 2].top, 277);
    }
    EXPECT_EQ(runsReaching(curve, 265, 0, 450).size(), 24u);
}

TEST(PskOscillogramB, EveryCellStartsAtItsPeakAndABitChangeIsAJump)
{
    const std::string bits = "01001101";
    QpskCurves curves("00000000", bits);
    const Program& p = curves.page.program;
    const PixelSet curve = pixelsOf(curves.screen, 0, 335, 450, 370, p.colour(colSignalB));
    auto spans = columnSpans(curve);
    ASSERT_EQ(spans.size(), 433u);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const bool one = bits[static_cast<std::size_t>(k - 1)] == '1';
        EXPECT_EQ(curve.count({qpskCellLeft(k), one ? 364 : 340}), 1u);
        if (k == 1)
            continue;
        const int border = qpskCellLeft(k);
        if (bits[static_cast<std::size_t>(k - 1)] != bits[static_cast<std::size_t>(k - 2)]) {
            // Both peaks in the border column and nothing between them: a gap of 24 pixels.
            EXPECT_EQ(spans[border].top, 340);
            EXPECT_EQ(spans[border].bottom, 364);
            EXPECT_TRUE(pixelsOf(curves.screen, border, 343, border, 361, p.colour(colSignalB)).empty());
            EXPECT_FALSE(touch(spans[border - 1], spans[border + 1]));
        } else {
            EXPECT_TRUE(touch(spans[border - 1], spans[border]));
            EXPECT_TRUE(touch(spans[border], spans[border + 1]));
        }
    }
}

} // namespace
} // namespace tastmod::test
