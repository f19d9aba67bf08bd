#pragma once
// Helpers for the page tests: a started program to call page procedures on, PCM signals written
// as bit strings, and pixel sets of one colour.
#include "support/headless_run.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>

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

// A started program in the default scheme, showing `page`; the script gives keys and time.
struct StartedProgram : HeadlessRun {
    explicit StartedProgram(std::string_view script = "wait:600", int page = 1) : HeadlessRun(script)
    {
        startUpOnly();
        program.menuChoice = static_cast<float>(page);
        DemoPage* pages[] = {&program.ask, &program.fsk, &program.qpsk};
        if (page >= 1 && page <= 3)
            program.framework.selectPage(*pages[page - 1]);
    }
};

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

} // namespace tastmod::test
