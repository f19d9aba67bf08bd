// SPDX-License-Identifier: GPL-3.0-or-later
// The English screens (--lang en): the menu, the colour menu, both notes screens and the exit
// question, and each page during the entry, finished, renewed and prepared for printing.
#include "screens/reference_screens.h"

#include <gtest/gtest.h>

#include <array>

namespace tastmod::test {
namespace {

// Runs seventeen key scripts with the English texts and holds the picture at the end of each
// against its stored PNG. Each row becomes one test that hands itself to checkReferenceScreen,
// which replays the script and compares or rewrites the reference. The start time is a whole
// number of seconds because that check also passes it to the command line as hours, minutes and
// seconds.
constexpr double noon = 12 * 3600.0;

// The start time equals the default but must be written out, since the language is the member
// after it. The "en-" prefix keeps these PNGs apart from the German ones; without it an update
// would write over those.
constexpr std::array<ReferenceScreen, 17> englishScreens{{
    {"en-menu-white", "wait:0.3", noon, "en"},
    {"en-menu-full-colour", "f wait:1 Enter wait:1", noon, "en"},
    {"en-colour-menu", "f wait:1", noon, "en"},
    {"en-general-notes", "F1 wait:1", noon, "en"},
    {"en-print-notes", "F2 wait:1", noon, "en"},
    {"en-exit-question", "Enter wait:1", noon, "en"},
    {"en-ask-entry-half-done", "1 wait:1 0110 wait:2", noon, "en"},
    {"en-ask-01101001-10010110", "1 wait:1 01101001 wait:3 10010110 wait:5", noon, "en"},
    {"en-ask-renewed", "1 wait:1 01101001 wait:3 10010110 wait:5 Up wait:2", noon, "en"},
    {"en-ask-prepared", "1 wait:1 01101001 wait:3 10010110 wait:5 F12 wait:1", noon, "en"},
    {"en-fsk-entry-half-done", "2 wait:1 0110 wait:2", noon, "en"},
    {"en-fsk-01101001-10010110", "2 wait:1 01101001 wait:3 10010110 wait:5", noon, "en"},
    {"en-fsk-full-colour", "f wait:1 Enter wait:1 2 wait:1 11010010 wait:3 01110100 wait:5", noon, "en"},
    {"en-qpsk-entry-of-l", "3 wait:1 0110 wait:2", noon, "en"},
    {"en-qpsk-entry-half-done", "3 wait:1 01101001 wait:3 0110 wait:2", noon, "en"},
    {"en-qpsk-01101001-10010110", "3 wait:1 01101001 wait:3 10010110 wait:5", noon, "en"},
    {"en-qpsk-print-black-on-white", "f wait:1 s wait:1 3 wait:1 01100110 wait:3 00110011 wait:5 F12 wait:1", noon, "en"},
}};

class EnglishScreens : public testing::TestWithParam<ReferenceScreen> {};

TEST_P(EnglishScreens, MatchTheirReference) { checkReferenceScreen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screens, EnglishScreens, testing::ValuesIn(englishScreens), ReferenceScreenName{});

} // namespace
} // namespace tastmod::test
