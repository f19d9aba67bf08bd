// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reference screenshots: each screen of the program, reached by a key script on the headless
// runner from 12:00:00, is compared pixel for pixel (colour numbers and palette) with its PNG in
// tests/screens/. On a difference the test writes NAME.actual.png and NAME.diff.png beside the
// reference and names the first differing pixels.
//
// To make the references anew after an intended change of the pictures (then look at every one
// that git shows as changed; a screen whose pixels and palette are the same is not written):
//   TASTMOD_UPDATE_SCREENS=1 build/tests/tastmod_tests --gtest_filter='*Screens*'
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace tastmod::test {

struct ReferenceScreen {
    std::string_view name;     // the PNG's name without ".png"
    std::string_view script;   // keys and waits; the screen at the end of the script is compared
    double startOfDaySeconds = 12 * 3600.0;   // the clock at the start of the script
    std::string_view language = "de";          // as --lang names it
};

inline void PrintTo(const ReferenceScreen& screen, std::ostream* out) { *out << screen.name; }

// Runs the script and compares (or, with TASTMOD_UPDATE_SCREENS set, writes) the reference.
void checkReferenceScreen(const ReferenceScreen& screen);
// Only compares: for a script that reaches a reference screen another way than the one it was made by.
void compareWithReferenceScreen(const ReferenceScreen& screen);

// Test names from the screen names ("ask-renewed" becomes "ask_renewed").
struct ReferenceScreenName {
    std::string operator()(const testing::TestParamInfo<ReferenceScreen>& info) const
    {
        std::string name(info.param.name);
        for (char& c : name)
            if (c == '-')
                c = '_';
        return name;
    }
};

} // namespace tastmod::test
