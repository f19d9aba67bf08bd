// SPDX-License-Identifier: GPL-3.0-or-later
// The FSK page: a few bit pairs, after a renewal, prepared with F12, and in three further schemes.
#include "screens/reference_screens.h"

#include <gtest/gtest.h>

#include <array>

namespace tastmod::test {
namespace {

// "2" opens the page at the end of the menu's first cycle; each bit takes one 0.24 s blink cycle.
constexpr std::array<ReferenceScreen, 9> fskScreens{{
    {"fsk-entry-half-done", "2 wait:1 0110 wait:2"},
    {"fsk-01101001-10010110", "2 wait:1 01101001 wait:3 10010110 wait:5"},
    {"fsk-all-zero-all-one", "2 wait:1 00000000 wait:3 11111111 wait:5"},
    {"fsk-all-one-all-zero", "2 wait:1 11111111 wait:3 00000000 wait:5"},
    {"fsk-renewed", "2 wait:1 01101001 wait:3 10010110 wait:5 Up wait:2"},
    {"fsk-prepared", "2 wait:1 01101001 wait:3 10010110 wait:5 F12 wait:1"},
    {"fsk-print-black-on-white", "f wait:1 s wait:1 2 wait:1 01101001 wait:3 10010110 wait:5 F12 wait:1"},
    {"fsk-full-colour", "f wait:1 Enter wait:1 2 wait:1 11010010 wait:3 01110100 wait:5"},
    {"fsk-black-background", "f wait:1 f wait:1 2 wait:1 11010010 wait:3 01110100 wait:5"},
}};

class FskScreens : public testing::TestWithParam<ReferenceScreen> {};

TEST_P(FskScreens, MatchTheirReference) { checkReferenceScreen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screens, FskScreens, testing::ValuesIn(fskScreens), ReferenceScreenName{});

} // namespace
} // namespace tastmod::test
