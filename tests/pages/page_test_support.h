// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the page tests: a started program to call page procedures on, PCM signals written
// as bit strings, pixel sets of one colour, the columns a curve covers, and the screen checks of a
// finished page.
#include "support/headless_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tastmod::test {

// "01101001" as a signal, bit 1 first.
inline PcmSignal pcm(std::string_view bits)
{
    PcmSignal s{};
    for (std::size_t k = 0; k < bits.size() && k < 8; ++k)
        s[k + 1] = bits[k] == '1' ? 1.0f : 0.0f;
    return s;
}

inline std::string bitsOf(const PcmSignal& s)
{
    std::string text;
    for (std::size_t k = 1; k <= 8; ++k)
        text += s[k] == 0 ? '0' : '1';
    return text;
}

// A started program in the default scheme with the page of menu choice `page` opened (none for
// 0) and the screen cleared again; the script gives keys and time.
struct StartedProgram : HeadlessRun {
    explicit StartedProgram(std::string_view script = "wait:600", int page = 1) : HeadlessRun(script)
    {
        startUpOnly();
        if (DemoPage* shown = program.pageFor(page)) {
            program.framework.openPage(*shown);
            platform.clearScreen();
        }
    }
};

// The page of menu choice `page`, opened from the menu with signals A and B typed ahead; the run
// ends in its key loop, or after `more` (keys and time) on the finished page.
struct TypedPage : HeadlessRun {
    TypedPage(int page, std::string_view bitsA, std::string_view bitsB, PictureParts parts = {},
              std::string_view more = "")
        : HeadlessRun(std::to_string(page) + " " + std::string(bitsA) + std::string(bitsB) + " wait:6 " +
                      std::string(more))
    {
        program.pictureParts = parts;
        run();
    }
};

// A colour of the default scheme.
inline int defaultColour(ColourRole role)
{
    HeadlessRun run("wait:1");
    run.startUpOnly();
    return run.program.colour(role);
}

// What the curves of a typed page add to it, with their labels and marks: every pixel that the
// same page without its curves shows alike is 0, every other keeps its colour.
inline Screen curvesOf(int page, std::string_view bitsA, std::string_view bitsB)
{
    const TypedPage whole(page, bitsA, bitsB);
    const TypedPage without(page, bitsA, bitsB, PictureParts{.bits = true, .curves = false});
    Screen curves = whole.screen;
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x)
            if (without.screen.at(x, y) == whole.screen.at(x, y))
                curves.set(x, y, 0);
    return curves;
}

// The pages' screens agree above the bottom bar, whose key symbol blinks.
inline bool sameAboveTheBottomBar(const Screen& a, const Screen& b)
{
    for (int y = 0; y < 464; ++y)
        for (int x = 0; x < Screen::width; ++x)
            if (a.at(x, y) != b.at(x, y))
                return false;
    return true;
}

using PixelSet = std::set<std::pair<int, int>>;

// The pixels of `colour` in the box (x1, y1)-(x2, y2), corners included.
inline PixelSet pixelsOf(const Screen& screen, int x1, int y1, int x2, int y2, int colour)
{
    PixelSet set;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (screen.at(x, y) == colour)
                set.insert({x, y});
    return set;
}

// The first columns of the runs of columns x1..x2 that reach the row y.
inline std::vector<int> runsReaching(const PixelSet& pixels, int y, int x1 = 15, int x2 = 447)
{
    std::vector<int> starts;
    bool inRun = false;
    for (int x = x1; x <= x2; ++x) {
        const bool reaches = pixels.count({x, y}) > 0;
        if (reaches && !inRun)
            starts.push_back(x);
        inRun = reaches;
    }
    return starts;
}

// The left edge of cell k (1..8) of the QPSK oscillograms.
constexpr int qpskCellLeft(int k) { return 15 + 54 * (k - 1); }

// The rows a curve covers in each column.
struct ColumnSpan {
    int top = 1000, bottom = -1;
};

inline std::map<int, ColumnSpan> columnSpans(const PixelSet& pixels)
{
    std::map<int, ColumnSpan> spans;
    for (auto [x, y] : pixels) {
        ColumnSpan& s = spans[x];
        s.top = std::min(s.top, y);
        s.bottom = std::max(s.bottom, y);
    }
    return spans;
}

// Two neighbouring columns of a curve share a row or meet at one.
inline bool touch(const ColumnSpan& a, const ColumnSpan& b) { return b.top <= a.bottom + 1 && a.top <= b.bottom + 1; }

// Every column from 15 to 447 has a point, and neighbouring columns touch.
inline void expectUnbroken(const PixelSet& pixels)
{
    auto spans = columnSpans(pixels);
    ASSERT_EQ(spans.size(), 433u);
    EXPECT_EQ(spans.begin()->first, 15);
    EXPECT_EQ(spans.rbegin()->first, 447);
    for (int x = 16; x <= 447; ++x)
        EXPECT_TRUE(touch(spans[x - 1], spans[x])) << "gap between columns " << x - 1 << " and " << x;
}

// The menu's dividing line above its lower box runs across the whole screen.
inline bool menuShown(const HeadlessRun& run) { return run.count(0, 341, 639, 341, run.program.colour(colForeground)) == 640; }

// Everything above the box that a renewal wipes and right of it.
inline bool sameOutsideTheSignalArea(const Screen& a, const Screen& b)
{
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if ((y < 218 || x > 450) && a.at(x, y) != b.at(x, y))
                return false;
    return true;
}

} // namespace tastmod::test
