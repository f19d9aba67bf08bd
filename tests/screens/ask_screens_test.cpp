// SPDX-License-Identifier: GPL-3.0-or-later
// The ASK page: a few bit pairs, after a renewal, prepared with F12, in full colour and in a print
// scheme.
#include "screens/reference_screens.h"

#include <gtest/gtest.h>

#include <array>

namespace tastmod::test {
namespace {

// "1" opens the page at the end of the menu's first cycle; each bit takes one 0.24 s blink cycle.
constexpr std::array<ReferenceScreen, 10> askScreens{{
    {"ask-entry-half-done", "1 wait:1 0110 wait:2"},
    {"ask-01101001-10010110", "1 wait:1 01101001 wait:3 10010110 wait:5"},
    {"ask-all-zero-all-one", "1 wait:1 00000000 wait:3 11111111 wait:5"},
    {"ask-all-one-all-zero", "1 wait:1 11111111 wait:3 00000000 wait:5"},
    {"ask-renewed", "1 wait:1 01101001 wait:3 10010110 wait:5 Up wait:2"},
    {"ask-renewed-twice", "1 wait:1 01101001 wait:3 10010110 wait:5 Up wait:2 Up wait:2"},
    {"ask-prepared", "1 wait:1 01101001 wait:3 10010110 wait:5 F12 wait:1"},
    // Full colour is the one scheme in which the foreground and the diagram, and signal C and the
    // DCF77 pulse, differ.
    {"ask-full-colour", "f wait:1 Enter wait:1 1 wait:1 01101001 wait:3 10010110 wait:5"},
    {"ask-full-colour-renewed", "f wait:1 Enter wait:1 1 wait:1 01101001 wait:3 10010110 wait:5 Up wait:2"},
    {"ask-print-black-on-white", "f wait:1 s wait:1 1 wait:1 01101001 wait:3 10010110 wait:5 F12 wait:1"},
}};

class AskScreens : public testing::TestWithParam<ReferenceScreen> {};

TEST_P(AskScreens, MatchTheirReference) { checkReferenceScreen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screens, AskScreens, testing::ValuesIn(askScreens), ReferenceScreenName{});

} // namespace
} // namespace tastmod::test
