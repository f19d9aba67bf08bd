// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's key dispatch and its timing: one key a 0.4 s cycle, acted on at the cycle's end.
#include "shell_checks.h"

#include "pages/page_registry.h"
#include "platform/platform.h"
#include "shell/screen_layout.h"
#include "support/registered_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace tastmod::test {
namespace {

constexpr double cycleSeconds = 8 / ticksPerSecond;   // two waits of 0.2 s, 4 ticks each

class ExitQuestionKey : public ::testing::TestWithParam<const char*> {};

TEST_P(ExitQuestionKey, OpensTheExitQuestion)
{
    HeadlessRun run(std::string("wait:0.5 ") + GetParam() + " wait:2");
    run.run();
    EXPECT_EQ(notesPlayed(run), exitQuestionNotes);
    EXPECT_GT(questionPixels(run, signalB), 0);
}

INSTANTIATE_TEST_SUITE_P(Menu, ExitQuestionKey,
                         ::testing::Values("Enter", "Space", "Esc", "0", "x", "a", "Down", "F5", "F11", "-"));

TEST(Menu, KeyTypedDuringACycleActsAtTheEndOfTheNextCycle)
{
    // The first cycle reads at t 0 and finds nothing; the key is read at the start of the second
    // cycle and the exit question starts, with its tune, when that cycle ends.
    HeadlessRun run("wait:0.1 Space wait:2");
    run.run();
    ASSERT_FALSE(run.backend.toneLog().empty());
    EXPECT_NEAR(run.backend.toneLog().front().start, 2 * cycleSeconds, 1e-9);
}

TEST(Menu, KeysTypedAheadAreTakenOneACycle)
{
    // Two digits that name no page ("4" and "5") are passed over, one cycle each; the blank then
    // opens the exit question at the end of the fourth cycle.
    const std::vector<std::string> free = digitsWithoutPage();
    ASSERT_GE(free.size(), 2u);
    HeadlessRun run("wait:0.1 " + free[0] + free[1] + " Space wait:3");
    run.run();
    ASSERT_FALSE(run.backend.toneLog().empty());
    EXPECT_NEAR(run.backend.toneLog().front().start, 4 * cycleSeconds, 1e-9);
    EXPECT_EQ(notesPlayed(run), exitQuestionNotes);
}

class DigitWithoutPage : public ::testing::TestWithParam<std::string> {};

TEST_P(DigitWithoutPage, IsIgnoredAndLeavesTheNotesArmed)
{
    // F1 still works after the digit, and the menu keeps blinking underneath.
    HeadlessRun run(std::string("wait:0.5 ") + GetParam() + " wait:1 F1 wait:1");
    run.run();
    EXPECT_TRUE(run.backend.toneLog().empty());
    const int fg = run.program.colour(colForeground), highlight = run.program.colour(colHighlight);
    EXPECT_GT(run.count(5, 345, 638, 390, fg), 0) << "general notes in the lower box";
    EXPECT_GT(run.count(5, 466, 200, 478, highlight), 0) << "closing line of the notes";
    EXPECT_EQ(run.count(0, 341, 639, 341, fg), 640) << "the menu is still there";
}

INSTANTIATE_TEST_SUITE_P(Menu, DigitWithoutPage, ::testing::ValuesIn(digitsWithoutPage()));

TEST(Menu, DigitWithoutPageKeepsTheMenuWaitingForAChoice)
{
    HeadlessRun run("wait:0.5 9 wait:1 f wait:1");
    run.run();
    EXPECT_GT(run.count(30, 360, 300, 371, run.program.colour(colForeground)), 0) << "the colour menu opened";
}

TEST(Menu, LowerCaseAndUpperCaseFOpenTheColourMenu)
{
    for (const char* key : {"f", "F"}) {
        HeadlessRun run(std::string("wait:0.5 ") + key + " wait:1");
        run.run();
        EXPECT_GT(run.count(30, 360, 300, 371, run.program.colour(colForeground)), 0) << key;
        EXPECT_TRUE(run.backend.toneLog().empty()) << key;
    }
}

// Every page of the registry opens from its menu key with its own title in the title bar.
class RegisteredPageKey : public ::testing::TestWithParam<RegisteredPage> {};

TEST_P(RegisteredPageKey, OpensThePageWithItsTitle)
{
    const PageRecord& page = GetParam().record;
    HeadlessRun opened("wait:0.5 " + std::to_string(page.menuChoice) + " wait:1");
    opened.run();
    HeadlessRun title("");
    title.startUpOnly();
    title.platform.fillBox(0, 0, 639, 16, 0);
    layout::fill(title.platform, layout::titleBar, title.program.colour(colBar));
    title.program.drawKitLine(page.title);
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 638; ++x)
            ASSERT_EQ(opened.pixel(x, y), title.pixel(x, y)) << page.name << " at (" << x << ", " << y << ")";
    EXPECT_TRUE(opened.backend.toneLog().empty()) << page.name;
}

INSTANTIATE_TEST_SUITE_P(Menu, RegisteredPageKey, ::testing::ValuesIn(pageRegistry),
                         [](const auto& info) { return std::string(info.param.record.name); });

} // namespace
} // namespace tastmod::test
