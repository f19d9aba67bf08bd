// SPDX-License-Identifier: GPL-3.0-or-later
// Of two moments of a blink, the figure keeps the one that shows the mark.
#include "app/figure_blink.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

TEST(FigureBlink, KeepsTheMomentThatShowsTheMark)
{
    struct Case {
        const char* name;
        int ground;  // the colour around the mark
        int mark;
    };
    const Case cases[] = {{"dark mark on white", 15, 0}, {"white mark on black", 0, 15}, {"red on grey", 7, 4}};
    for (const Case& c : cases) {
        Screen drawn, erased;
        drawn.fill(100, 460, 200, 479, c.ground);
        erased.fill(100, 460, 200, 479, c.ground);
        drawn.fill(150, 466, 160, 476, c.mark);  // the key cap's square, say
        drawn.fill(153, 469, 157, 473, c.ground);
        EXPECT_TRUE(showsMoreOfTheBlink(drawn, erased)) << c.name;
        EXPECT_FALSE(showsMoreOfTheBlink(erased, drawn)) << c.name;
    }
    Screen a, b;
    EXPECT_FALSE(showsMoreOfTheBlink(a, b)) << "a screen that does not blink keeps the first moment";
}

} // namespace
} // namespace tastmod::test
