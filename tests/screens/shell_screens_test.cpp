// SPDX-License-Identifier: GPL-3.0-or-later
// The menu screens: the menu in every colour scheme, the colour menu, the two notes screens and
// the exit question.
#include "screens/reference_screens.h"

#include <gtest/gtest.h>

#include <array>

namespace tastmod::test {
namespace {

// The colour menu takes its key at the end of a 0.4 s blink cycle and draws the menu anew; the
// menu prompt shows "?" 0.2 s into a cycle.
constexpr std::array<ReferenceScreen, 10> shellScreens{{
    {"menu-white", "wait:1"},
    {"menu-white-prompt-shown", "wait:0.3"},
    {"menu-full-colour", "f wait:1 Enter wait:1"},
    {"menu-print-black-on-white", "f wait:1 s wait:1"},
    {"menu-print-white-on-black", "f wait:1 w wait:1"},
    {"menu-black-background", "f wait:1 f wait:1"},
    {"colour-menu", "f wait:1"},
    {"general-notes", "F1 wait:1"},
    {"print-notes", "F2 wait:1"},
    {"exit-question", "Enter wait:1"},
}};

class ShellScreens : public testing::TestWithParam<ReferenceScreen> {};

TEST_P(ShellScreens, MatchTheirReference) { checkReferenceScreen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screens, ShellScreens, testing::ValuesIn(shellScreens), ReferenceScreenName{});

} // namespace
} // namespace tastmod::test
