// SPDX-License-Identifier: GPL-3.0-or-later
// A page draws the same pixels from the same bits whatever the page before it left behind in the
// shared state: the carrier's phase and amplitude, the cell position, the foreground colour.
#include "page_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace tastmod::test {
namespace {

struct LeftStateCase {
    const char* name;
    const char* before;   // the keys of the page shown first, up to the menu
    const char* page;     // the keys of the page compared
    const char* bitsA;
};

// The QPSK page's last cell, A = 0 and B = 1, leaves the phase of 315 degrees behind; the ASK
// page's DCF77 curve leaves its reduced amplitude.
constexpr LeftStateCase leftStateCases[] = {
    {"AskAfterQpsk", "3 0110100010010111 wait:6 x wait:2 ", "1 1011001101011100 wait:6", "10110011"},
    {"FskAfterQpsk", "3 0110100010010111 wait:6 x wait:2 ", "2 1101001001110100 wait:6", "11010010"},
    {"QpskAfterAsk", "1 0110100010010111 wait:6 x wait:2 ", "3 1101001001110100 wait:6", "11010010"},
};

TEST(LeftState, APageDrawsTheSameWhateverThePageBeforeLeft)
{
    for (const LeftStateCase& c : leftStateCases) {
        HeadlessRun alone(c.page);
        alone.run();
        HeadlessRun after(std::string(c.before) + c.page);
        after.run();
        ASSERT_EQ(bitsOf(after.program.pcmA), c.bitsA) << c.name;
        EXPECT_TRUE(sameAboveTheBottomBar(alone.screen, after.screen)) << c.name;
    }
}

} // namespace
} // namespace tastmod::test
