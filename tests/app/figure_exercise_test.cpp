// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises: the page's own drawing code leaves the curves or the bits out, so an exercise is the
// full picture of the same signals to the pixel everywhere outside the part left out.
#include "app/figure_exercises.h"
#include "app/figure_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tastmod::test {
namespace {

struct Box {
    int x1, y1, x2, y2;   // corners included
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

const FigurePage& page(std::string_view name)
{
    for (const auto& p : figurePages())
        if (p.name == name)
            return p;
    throw std::runtime_error("no page");
}

Screen shotOf(std::string_view pageName, PictureParts parts)
{
    FigureShot shot;
    shot.page = &page(pageName);
    shot.scheme = &colourSchemes.front();   // white
    shot.signals = FigureSignals{"01101001", "10010110"};
    shot.prepared = true;
    shot.parts = parts;
    Screen screen;
    std::string error;
    EXPECT_TRUE(makeFigureScreen(shot, screen, error)) << error;
    return screen;
}

// Colour numbers in the white scheme: 0 shows the background value and 15 is the same white (what
// a box or text in colBackground draws), 8 the base lines.
constexpr int baseLine = 8;
bool isBackground(int colour) { return colour == 0 || colour == 15; }

// The curves of each page, from the row of digits above to the next row of cells: curve, time
// marks and phase labels.
struct Case {
    std::string_view page;
    std::string_view exercise;
    std::vector<Box> leftOut;
};

const Case cases[] = {
    {"ask", "curves", {{15, 262, 448, 300}, {15, 337, 448, 378}, {15, 414, 450, 462}}},
    {"fsk", "curves", {{15, 262, 448, 300}, {15, 337, 448, 378}}},
    {"qpsk", "curves", {{15, 262, 448, 300}, {15, 337, 448, 374}, {15, 375, 448, 430}}},
    {"ask", "bits", {{15, 227, 448, 261}, {15, 301, 448, 336}, {15, 379, 448, 413}, {15, 431, 450, 462}}},
    {"fsk", "bits", {{15, 227, 448, 261}, {15, 301, 448, 336}}},
    {"qpsk", "bits", {{15, 227, 448, 261}, {15, 301, 448, 336}, {15, 414, 448, 424}}},
};

// On a bits exercise, the places of everything that states the bits: the rows' cells with their
// digits, the DCF77 time marks with their lengths under the curve of C, the QPSK phase labels.
const std::vector<Box>& answerPlaces(std::string_view pageName)
{
    static const std::vector<Box> ask = {{15, 227, 448, 246}, {15, 301, 448, 320}, {15, 379, 448, 398}, {15, 441, 450, 462}};
    static const std::vector<Box> fsk = {{15, 227, 448, 246}, {15, 301, 448, 320}};
    static const std::vector<Box> qpsk = {{15, 227, 448, 246}, {15, 301, 448, 320}, {15, 414, 448, 424}};
    return pageName == "ask" ? ask : pageName == "fsk" ? fsk : qpsk;
}

const PictureParts& partsOf(std::string_view exercise)
{
    for (const auto& e : figureExercises)
        if (e.name == exercise)
            return e.parts;
    throw std::runtime_error("no exercise");
}

TEST(FigureExercise, DiffersFromTheFullPictureOnlyInsideThePartLeftOut)
{
    for (const Case& c : cases) {
        Screen full = shotOf(c.page, {}), exercise = shotOf(c.page, partsOf(c.exercise));
        int outside = 0, inside = 0;
        for (int y = 0; y < Screen::height; ++y)
            for (int x = 0; x < Screen::width; ++x) {
                if (full.at(x, y) == exercise.at(x, y))
                    continue;
                bool in = false;
                for (const Box& b : c.leftOut)
                    in = in || b.holds(x, y);
                (in ? inside : outside) += 1;
            }
        EXPECT_EQ(outside, 0) << c.page << " " << c.exercise;
        EXPECT_GT(inside, 500) << c.page << " " << c.exercise << ": hardly anything left out";
    }
}

TEST(FigureExercise, CurvesLeaveOnlyTheGreyBaseLines)
{
    const float grid[] = {277, 352, 392, 427};
    for (const Case& c : cases) {
        if (c.exercise != "curves")
            continue;
        Screen exercise = shotOf(c.page, partsOf(c.exercise));
        int wrong = 0;
        for (const Box& b : c.leftOut)
            for (int y = b.y1; y <= b.y2; ++y)
                for (int x = b.x1; x <= b.x2; ++x) {
                    bool onBaseLine = false;
                    for (float g : grid)
                        onBaseLine = onBaseLine || (y == static_cast<int>(g) && x <= 447);
                    // A base line the page does not draw is background too.
                    int colour = exercise.at(x, y);
                    wrong += onBaseLine ? colour != baseLine && !isBackground(colour) : !isBackground(colour);
                }
        int lineA = 0;
        for (int x = 15; x <= 447; ++x)
            lineA += exercise.at(x, 277) == baseLine;
        EXPECT_EQ(wrong, 0) << c.page;
        EXPECT_EQ(lineA, 433) << c.page << ": the zero line of A's curve stays whole";
    }
}

TEST(FigureExercise, BitsLeaveEmptyCellsOnTheZeroLine)
{
    for (const Case& c : cases) {
        if (c.exercise != "bits")
            continue;
        Screen exercise = shotOf(c.page, partsOf(c.exercise));
        int wrong = 0, borders = 0, rows = 0;
        for (const Box& b : c.leftOut) {
            if (b.y1 != 227 && b.y1 != 301 && b.y1 != 379)
                continue;   // the marks and labels under a curve, see below
            ++rows;
            const int lowY = b.y1 + 20;   // 227..247, 301..321, 379..399
            for (int y = b.y1; y <= b.y2; ++y)
                for (int x = b.x1; x <= b.x2; ++x) {
                    bool border = (x - 15) % 54 == 0 && x <= 447 && y <= lowY;
                    bool zeroLine = y == lowY && x <= 447;
                    int colour = exercise.at(x, y);
                    wrong += border || zeroLine ? colour != baseLine : !isBackground(colour);
                    borders += border && exercise.at(x, y) == baseLine;
                }
        }
        EXPECT_EQ(wrong, 0) << c.page;
        EXPECT_EQ(borders, rows * 9 * 21) << c.page << ": nine borders a row";
    }
}

TEST(FigureExercise, ABitsExerciseStatesNoBitInTextOrMarks)
{
    for (std::string_view name : {"ask", "fsk", "qpsk"}) {
        Screen exercise = shotOf(name, partsOf("bits")), full = shotOf(name, {});
        int text = 0, shownInFull = 0;
        for (const Box& b : answerPlaces(name))
            for (int y = b.y1; y <= b.y2; ++y)
                for (int x = b.x1; x <= b.x2; ++x) {
                    // Inside the cells only their borders; elsewhere nothing at all.
                    bool border = y <= 398 && (x - 15) % 54 == 0 && x <= 447;
                    text += !border && !isBackground(exercise.at(x, y));
                    shownInFull += !border && !isBackground(full.at(x, y));
                }
        EXPECT_EQ(text, 0) << name;
        EXPECT_GT(shownInFull, 100) << name << ": the full picture shows the bits there";
    }
}

} // namespace
} // namespace tastmod::test
