// SPDX-License-Identifier: GPL-3.0-or-later
// The pages at a pace: a curve grows point by point in program time, a screenshot in the middle
// holds exactly the points due by then, and the key rules of a redraw hold while it grows.
#include "page_test_support.h"
#include "support/png_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace tastmod::test {
namespace {

namespace fs = std::filesystem;

const Pace classPace = *Pace::parse("class");

std::string seconds(double s)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9f", s);
    return text;
}

struct ShotDir {
    fs::path dir = fs::temp_directory_path() / ("tastmod-paced-" + std::to_string(::getpid()) + "-" +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name());
    ShotDir() { fs::create_directories(dir); }
    ~ShotDir() { fs::remove_all(dir); }
    std::string file(std::string_view name) const { return (dir / (std::string(name) + ".png")).string(); }
    IndexedPicture read(std::string_view name) const
    {
        auto picture = readIndexedPng(file(name));
        if (!picture) {
            ADD_FAILURE() << "no screenshot " << name;
            return {Screen::width, Screen::height, std::vector<std::uint8_t>(Screen::width * Screen::height), {}};
        }
        return *picture;
    }
};

// --- A shot mid-curve ---------------------------------------------------------------------------

// A curve of a renewal: its page, its signal, the paced steps of the renewal before its first
// point, and how its cells are made from the bits (a phase that grows from cell to cell by
// `phaseStep`).
struct CurveCase {
    std::string_view name;
    int page;
    bool signalB;
    std::size_t stepsBefore;
    float zeroY;
    float amplitudeZero, amplitudeOne;
    float periodZero, periodOne;
    float phaseStep;
};

// The sixteen bit cells come first; on the ASK page the eight of row C too.
const CurveCase curves[] = {
    {"forward FSK", 2, false, 16, 277, 12, 12, 18, 10.8f, 0},
    {"back FSK", 2, true, 16 + 8 * 541, 352, 12, 12, 36, 21.5f, 3.1415927f},
    {"OOK", 1, false, 16 + 8, 277, 0, 12, 6.75f, 6.75f, 0},
};

int curveColour(const CurveCase& c, const Program& p) { return p.colour(c.signalB ? colSignalB : colSignalA); }

// The pixels of the curve's colour in its band.
template <class Picture>
PixelSet curveBand(const CurveCase& c, const Picture& picture, int colour)
{
    PixelSet set;
    for (int y = static_cast<int>(c.zeroY) - 13; y <= static_cast<int>(c.zeroY) + 13; ++y)
        for (int x = 15; x <= 447; ++x)
            if (picture.at(x, y) == colour)
                set.insert({x, y});
    return set;
}

// What instant drawing of the first `points` points of the curve of `signal` gives, on a fresh
// screen.
PixelSet firstPointsInstantly(const CurveCase& c, const PcmSignal& signal, std::size_t points)
{
    StartedProgram run("wait:600", 0);
    const int colour = curveColour(c, run.program);
    PageFramework& frame = run.program.framework;
    run.program.cellX = signal_area::firstCellX;
    float phase = 0;
    auto amplitude = [&](std::size_t cell) { return signal[cell + 1] == 1 ? c.amplitudeOne : c.amplitudeZero; };
    auto period = [&](std::size_t cell) { return signal[cell + 1] == 1 ? c.periodOne : c.periodZero; };
    std::size_t cell = 0;
    for (; cell < points / 541; ++cell) {
        frame.carrierCell(c.zeroY, amplitude(cell), period(cell), phase, 0, colour);
        phase += c.phaseStep;
    }
    if (std::size_t rest = points % 541) {
        float last = 0;   // t of the point `rest`, accumulated as the carrier loop does
        for (std::size_t i = 1; i < rest; ++i)
            last += signal_area::sampleStep;
        frame.plotCarrier(0, last, c.zeroY, amplitude(cell), period(cell), phase, 0, colour);
    }
    return curveBand(c, run.screen, colour);
}

// The signals a renewal of the page draws, with the clock at its start.
std::pair<PcmSignal, PcmSignal> renewedSignals(int page)
{
    StartedProgram run("wait:600", page);
    run.program.pageFor(page)->redrawSignals();
    return {run.program.pcmA, run.program.pcmB};
}

TEST(PacedCurve, AShotMidCurveHoldsExactlyThePointsDueByThen)
{
    const double step = classPace.stepSeconds();
    for (const CurveCase& c : curves) {
        const auto [a, b] = renewedSignals(c.page);
        const PcmSignal& signal = c.signalB ? b : a;
        for (std::size_t wanted : {1u, 230u, 541u, 1900u, 3500u, 4100u}) {
            // A point that sets a new pixel, and whose successor does too, so one point more or
            // less would show: the first from `wanted` on, or else the last before it (the flat
            // cells of OOK zeros have none).
            auto shows = [&](std::size_t k) {
                return firstPointsInstantly(c, signal, k - 1) != firstPointsInstantly(c, signal, k) &&
                       firstPointsInstantly(c, signal, k) != firstPointsInstantly(c, signal, k + 1);
            };
            std::size_t k = wanted;
            while (k < 4327 && !shows(k))
                ++k;
            if (k == 4327)
                for (k = wanted; k > 1 && !shows(k); --k) {
                }
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(k) + " points");
            ASSERT_TRUE(shows(k));

            // Point n is due n step times after the curve starts, at the end of the steps before
            // it; the renewal starts at 0 and the shot lies between point k and point k + 1.
            ShotDir shots;
            StartedProgram paced("wait:" + seconds((c.stepsBefore + k + 0.5) * step) + " shot:" + shots.file("mid") +
                                     " wait:600",
                                 c.page);
            paced.backend.pace() = classPace;
            ASSERT_EQ(paced.platform.programSeconds(), 0);
            paced.program.pageFor(c.page)->redrawSignals();
            ASSERT_EQ(paced.program.pcmA, a);
            ASSERT_EQ(paced.program.pcmB, b);

            const int colour = curveColour(c, paced.program);
            EXPECT_EQ(curveBand(c, shots.read("mid"), colour), firstPointsInstantly(c, signal, k));
            // The whole curve: the instant picture.
            EXPECT_EQ(curveBand(c, paced.screen, colour), firstPointsInstantly(c, signal, 4328));
        }
    }
}

// --- The time of a renewal ----------------------------------------------------------------------

TEST(PacedRenewal, TakesItsStepsTimesTheStepTime)
{
    struct Case {
        int page;
        std::size_t steps;   // 16 bit cells, every carrier point, and the DCF77 page's row C
    };
    const Case cases[] = {
        {1, 16 + 8 + 3 * 8 * 541},   // OOK, 2-ASK, DCF77
        {2, 16 + 2 * 8 * 541},
        {3, 16 + 3 * 8 * 541},
    };
    for (const Case& c : cases)
        for (std::string_view name : {"instant", "fast", "class", "slow", "20"}) {
            SCOPED_TRACE(std::to_string(c.page) + " at " + std::string(name));
            StartedProgram run("wait:5000", c.page);
            const Pace pace = *Pace::parse(name);
            run.backend.pace() = pace;
            const double before = run.platform.programSeconds();
            run.program.pageFor(c.page)->redrawSignals();
            EXPECT_NEAR(run.platform.programSeconds() - before, c.steps * pace.stepSeconds(), 1e-6);
        }
}

// --- The key rules of a redraw --------------------------------------------------------------------

// The sixteen bits of the rows A and B as the screen shows them: a 1 is a filled block.
std::string bitsShown(const IndexedPicture& shot, int colA, int colB)
{
    std::string bits;
    for (auto [y, colour] : {std::pair{237, colA}, std::pair{311, colB}})
        for (int k = 0; k < 8; ++k)
            bits += shot.at(15 + 54 * k + 27, y) == colour ? '1' : '0';
    return bits;
}

// Pixels of `colour` in the band of curve A.
int curveAPixels(const IndexedPicture& shot, int colour)
{
    int n = 0;
    for (int y = 265; y <= 289; ++y)
        for (int x = 15; x <= 447; ++x)
            n += shot.at(x, y) == colour;
    return n;
}

// The rightmost column curve A has reached.
int curveAEnd(const IndexedPicture& shot, int colour)
{
    for (int x = 447; x >= 15; --x)
        for (int y = 265; y <= 289; ++y)
            if (shot.at(x, y) == colour)
                return x;
    return 0;
}

// The menu's dividing line above its lower box runs across the whole screen.
bool menuOn(const IndexedPicture& shot, int foreground)
{
    for (int x = 0; x < Screen::width; ++x)
        if (shot.at(x, 341) != foreground)
            return false;
    return true;
}

bool sameRows(const IndexedPicture& a, const IndexedPicture& b, int y1, int y2)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = 0; x < Screen::width; ++x)
            if (a.at(x, y) != b.at(x, y))
                return false;
    return true;
}

// The FSK page at class pace, its sixteen bits typed ahead at 1 s; by 12 s it waits in its key loop.
std::string fskPageAtClass(std::string_view rest) { return "2 wait:1 0110100110010110 wait:11 " + std::string(rest); }

constexpr double fskRenewal = 16 + 2 * 8 * 541;   // steps

TEST(PacedRedraw, ASecondUpIsRememberedOnceAndRedrawsRightAfterWithNewSignals)
{
    ShotDir shots;
    const double renewal = fskRenewal * classPace.stepSeconds();   // about 6 s
    // Up at 12 and at 13; the first redraw ends at 12 + renewal, the second at 12 + 2 renewal.
    const double secondMid = 12 + renewal + 1.5;
    HeadlessRun run(fskPageAtClass("Up wait:1 Up wait:2 shot:" + shots.file("first") + " wait:" +
                                   seconds(secondMid - 15) + " shot:" + shots.file("second") + " wait:" +
                                   seconds(12 + 2 * renewal + 1 - secondMid) + " shot:" + shots.file("done") +
                                   " wait:10 shot:" + shots.file("later")));
    run.backend.pace() = classPace;
    run.run();
    const int a = run.program.colour(colSignalA), b = run.program.colour(colSignalB);
    const auto first = shots.read("first"), second = shots.read("second"), done = shots.read("done"),
               later = shots.read("later");

    // Two renewals from two clock readings six seconds apart: two different pairs of signals.
    EXPECT_NE(bitsShown(first, a, b), "0110100110010110");
    EXPECT_NE(bitsShown(second, a, b), bitsShown(first, a, b));
    EXPECT_EQ(bitsShown(done, a, b), bitsShown(second, a, b));
    // The second began right when the first ended: 1.5 s later its curve A is as far as 1.5 s
    // of steps take it (after the 16 bit cells).
    const double points = 1.5 / classPace.stepSeconds() - 16;
    EXPECT_NEAR(curveAEnd(second, a), 15 + points / 541 * 54, 2);
    // And no third: the finished picture stays.
    EXPECT_GT(curveAPixels(done, a), curveAPixels(second, a));
    EXPECT_TRUE(sameRows(done, later, 0, 462));
}

TEST(PacedRedraw, F12MidRedrawPreparesTheScreenThenTheRedrawGoesOnAndTheKeyEndsThePage)
{
    ShotDir shots;
    HeadlessRun run(fskPageAtClass("Up wait:2 F12 wait:1 shot:" + shots.file("prepared") + " wait:5 shot:" +
                                   shots.file("still") + " x wait:1 shot:" + shots.file("goesOn") + " wait:15 shot:" +
                                   shots.file("menu")));
    run.backend.pace() = classPace;
    run.run();
    const int a = run.program.colour(colSignalA);
    const auto prepared = shots.read("prepared"), still = shots.read("still"), goesOn = shots.read("goesOn");

    // The bottom bar shows the product line as after F12 on a finished page; the half-drawn
    // curve waits with it until a key comes.
    auto reference = readIndexedPng(std::string(TASTMOD_SCREENS_DIR) + "/fsk-prepared.png");
    ASSERT_TRUE(reference);
    EXPECT_TRUE(sameRows(prepared, *reference, 464, 478));
    EXPECT_TRUE(sameRows(prepared, still, 0, 479));
    EXPECT_GT(curveAPixels(prepared, a), 0);
    EXPECT_LT(curveAEnd(prepared, a), 447);
    // The key ends the wait; the redraw goes on from where it stood, and the page stays.
    EXPECT_GT(curveAEnd(goesOn, a), curveAEnd(still, a));
    EXPECT_TRUE(sameRows(goesOn, *reference, 464, 478));
    // Once the redraw is done, that key, still waiting, ends the page.
    EXPECT_TRUE(menuOn(shots.read("menu"), run.program.colour(colForeground)));
    EXPECT_FALSE(menuOn(goesOn, run.program.colour(colForeground)));
}

TEST(PacedEntry, KeysTypedWhileTheBitCellsDrawAreKeptInOrder)
{
    ShotDir shots;
    // Four steps a second: every bit cell takes a quarter of a second, and the keys come faster.
    const std::string bits = "0110100110010110";
    std::string script = "2 wait:1";
    for (char bit : bits)
        script += std::string(" ") + bit + " wait:0.05";
    HeadlessRun run(script + " wait:12 shot:" + shots.file("typed"));
    run.backend.pace() = Pace::stepsPerSecond(4);   // below what a user may choose
    run.run();
    EXPECT_EQ(bitsShown(shots.read("typed"), run.program.colour(colSignalA), run.program.colour(colSignalB)), bits);
}

TEST(PacedEntry, AKeyTypedWhileTheCurvesGrowEndsThePageWhenItsKeyLoopBegins)
{
    ShotDir shots;
    // The bits are in by 5 s, the curves take about 6 s more; Up and "1" come in the middle.
    // Up is no new-signals key before the key loop, so both wait in the buffer.
    HeadlessRun run("2 wait:1 0110100110010110 wait:5 Up 1 wait:1 shot:" + shots.file("growing") + " wait:" +
                    seconds(4.2) + " shot:" + shots.file("menu") + " wait:3 shot:" + shots.file("stillMenu"));
    run.backend.pace() = classPace;
    run.run();
    const auto growing = shots.read("growing");
    EXPECT_FALSE(menuOn(growing, run.program.colour(colForeground)));
    EXPECT_GT(curveAPixels(growing, run.program.colour(colSignalA)), 0);
    EXPECT_LT(curveAEnd(growing, run.program.colour(colSignalA)), 447);

    // At 11.2 s the curves are done and the key loop has ended the page at once (a blink cycle of
    // the loop would take a second); the "1" typed ahead does not open the ASK page.
    EXPECT_TRUE(menuOn(shots.read("menu"), run.program.colour(colForeground)));
    EXPECT_TRUE(menuOn(shots.read("stillMenu"), run.program.colour(colForeground)));
}

} // namespace
} // namespace tastmod::test
