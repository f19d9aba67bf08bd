// SPDX-License-Identifier: GPL-3.0-or-later
// The QPSK page: a few bit pairs (among them all four phases, equal signals and one unbroken 315°
// curve), after a renewal, prepared with F12, and in three further schemes.
#include "screens/reference_screens.h"

#include <gtest/gtest.h>

#include <array>

namespace tastmod::test {
namespace {

// "3" opens the page at the end of the menu's first cycle; each bit takes one 0.24 s blink cycle.
constexpr std::array<ReferenceScreen, 10> qpskScreens{{
    {"qpsk-entry-half-done", "3 wait:1 01101001 wait:3 0110 wait:2"},
    {"qpsk-01101001-10010110", "3 wait:1 01101001 wait:3 10010110 wait:5"},
    {"qpsk-01100110-00110011", "3 wait:1 01100110 wait:3 00110011 wait:5"},
    {"qpsk-equal-signals", "3 wait:1 01101001 wait:3 01101001 wait:5"},
    {"qpsk-all-zero-all-one", "3 wait:1 00000000 wait:3 11111111 wait:5"},
    {"qpsk-renewed", "3 wait:1 01101001 wait:3 10010110 wait:5 Up wait:2"},
    {"qpsk-prepared", "3 wait:1 01101001 wait:3 10010110 wait:5 F12 wait:1"},
    {"qpsk-print-black-on-white", "f wait:1 s wait:1 3 wait:1 01100110 wait:3 00110011 wait:5 F12 wait:1"},
    {"qpsk-full-colour", "f wait:1 Enter wait:1 3 wait:1 01100110 wait:3 00110011 wait:5"},
    {"qpsk-black-background", "f wait:1 f wait:1 3 wait:1 01100110 wait:3 00110011 wait:5"},
}};

class QpskScreens : public testing::TestWithParam<ReferenceScreen> {};

TEST_P(QpskScreens, MatchTheirReference) { checkReferenceScreen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screens, QpskScreens, testing::ValuesIn(qpskScreens), ReferenceScreenName{});

} // namespace
} // namespace tastmod::test
