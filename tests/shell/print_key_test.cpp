// SPDX-License-Identifier: GPL-3.0-or-later
// F12 over the menu. The page key loop installs the handler; here the test installs it as a page
// would have done before the menu came back.
#include "shell_checks.h"

#include "platform/platform.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

// Default scheme.
const int background = 15;

TEST(PrintKey, ShowsTheProductLineInSignalAPlaysItsTuneAndLeavesTheNextKeyToTheMenu)
{
    HeadlessRun run("wait:1 F12 wait:1 x wait:2");
    run.platform.setKeyTrapHandler(KeyTrap::F12, [&] { run.program.shell.onPrintKey(); });
    run.run();

    std::vector<Note> expected = printTuneNotes;
    expected.insert(expected.end(), exitQuestionNotes.begin(), exitQuestionNotes.end());
    ASSERT_EQ(notesPlayed(run), expected) << "the key after F12 reached the menu";
    const auto& tones = run.backend.toneLog();
    EXPECT_GE(tones[0].start, 1.0);
    EXPECT_LT(tones[0].start, 1.0 + 1 / ticksPerSecond) << "the tune confirms at once";
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(tones[i].start, tones[i - 1].start + 5 / ticksPerSecond, 1e-9);

    // Up to x 553 the bottom bar is the background with the product line in signal A's colour.
    EXPECT_EQ(run.count(1, 464, 553, 478, fg), 0);
    EXPECT_GT(run.count(222, 464, 553, 478, signalA), 0);
    EXPECT_EQ(run.countOther(1, 464, 553, 478, background) - run.count(1, 464, 553, 478, signalA), 0);
}

TEST(PrintKey, DoesNothingBeforeAnyPageInstalledItsHandler)
{
    HeadlessRun run("wait:1 F12 wait:1");
    run.run();
    EXPECT_TRUE(run.backend.toneLog().empty());
    EXPECT_GT(run.count(222, 464, 638, 478, fg), 0);
    EXPECT_EQ(run.count(1, 464, 638, 478, signalA), 0);
}

} // namespace
} // namespace tastmod::test
