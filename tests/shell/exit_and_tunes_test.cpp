// SPDX-License-Identifier: GPL-3.0-or-later
// The exit question's answers and the three tunes as the tone log records them.
#include "shell_checks.h"

#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>

namespace tastmod::test {
namespace {

// Each tone starts when the one before it has ended.
void expectBackToBack(const std::vector<HeadlessBackend::LoggedTone>& tones, std::size_t from, std::size_t count)
{
    for (std::size_t i = from + 1; i < from + count; ++i)
        EXPECT_NEAR(tones[i].start, tones[i - 1].start + tones[i - 1].ticks / ticksPerSecond, 1e-9) << "tone " << i;
}

TEST(NoteTable, TheTunesSoundItsWhiteKeysRoundedToWholeHertz)
{
    // The white keys from A4 to G6 as stored, indices 1 to 14; an exact half rounds to the even
    // neighbour, so C6 (1046.5 Hz) sounds as 1046 Hz.
    const std::array<float, 15> table{0,       440.0f,  493.88f, 523.25f, 587.33f, 659.26f, 698.46f, 783.99f,
                                      880.0f,  987.77f, 1046.5f, 1174.7f, 1318.5f, 1396.9f, 1568.0f};
    auto sounds = [&](std::initializer_list<std::pair<int, int>> notes) {
        std::vector<Note> played;
        for (auto [index, ticks] : notes)
            played.push_back({roundHalfEven(table[static_cast<std::size_t>(index)]), ticks});
        return played;
    };
    // The print tune C5 G5 C5 E5, the question's F5 A4 C6 and the farewell C6 A4 F5.
    HeadlessRun run("wait:1 F12 wait:1 x wait:2 j wait:5");
    run.platform.setKeyTrapHandler(KeyTrap::F12, [&] { run.program.shell.onPrintKey(); });
    EXPECT_EQ(run.run(), 0);
    std::vector<Note> expected = sounds({{3, 5}, {7, 5}, {3, 5}, {5, 5}});
    for (const Note& n : sounds({{6, 3}, {1, 3}, {10, 5}, {10, 3}, {1, 3}, {6, 5}}))
        expected.push_back(n);
    EXPECT_EQ(notesPlayed(run), expected);
    EXPECT_EQ(expected[6].hz, 1046);
    EXPECT_EQ(run.program.pi, 3.1415927f);
}

class ExitAnswerYes : public ::testing::TestWithParam<const char*> {};

TEST_P(ExitAnswerYes, PlaysTheFarewellTuneAndEndsWhenItHasSounded)
{
    HeadlessRun run(std::string("wait:0.5 Enter wait:1 ") + GetParam() + " wait:5");
    EXPECT_EQ(run.run(), 0);
    std::vector<Note> expected = exitQuestionNotes;
    expected.insert(expected.end(), farewellNotes.begin(), farewellNotes.end());
    ASSERT_EQ(notesPlayed(run), expected);
    const auto& tones = run.backend.toneLog();
    expectBackToBack(tones, 0, 3);
    expectBackToBack(tones, 3, 3);
    // The answer typed at 1.5 s is read at the start of the next 0.4 s cycle and acted on at
    // that cycle's end.
    const double cycle = 8 / ticksPerSecond;
    EXPECT_GT(tones[3].start, 1.5 + cycle);
    EXPECT_LE(tones[3].start, 1.5 + 2 * cycle);
    // The program, not the script, ended the run, and not before the last tone was over.
    const double lastToneEnd = tones.back().start + tones.back().ticks / ticksPerSecond;
    EXPECT_NEAR(run.backend.now(), lastToneEnd, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(ExitQuestion, ExitAnswerYes, ::testing::Values("j", "J", "Enter"));

class ExitAnswerNo : public ::testing::TestWithParam<const char*> {};

TEST_P(ExitAnswerNo, ReturnsToTheMenuInTheSameScheme)
{
    HeadlessRun run(std::string("wait:0.5 f wait:1 w wait:1 Space wait:1 ") + GetParam() + " wait:1.5");
    run.run();
    EXPECT_EQ(notesPlayed(run), exitQuestionNotes);
    EXPECT_EQ(run.program.colour(colBackground), 0);
    EXPECT_EQ(run.program.colour(colSignalA), 15);
    EXPECT_EQ(run.screen.backgroundValue(), 0);
    EXPECT_EQ(run.countOther(boxLeft, boxTop, boxRight, boxBottom, 0), 0) << "the question is gone";
    EXPECT_EQ(run.count(0, 341, 639, 341, 15), 640) << "the menu is drawn anew";
    EXPECT_GT(run.count(16, 32, 160, 47, 15), 0) << "with its grid text";
}

INSTANTIATE_TEST_SUITE_P(ExitQuestion, ExitAnswerNo, ::testing::Values("n", "N"));

TEST(ExitQuestion, OtherKeysAreIgnored)
{
    HeadlessRun run("wait:0.5 Space wait:1 x wait:0.5 Esc wait:0.5 1 wait:0.5 f wait:0.5 F5 wait:0.5 s wait:1");
    run.run();
    EXPECT_EQ(notesPlayed(run), exitQuestionNotes) << "neither ended nor opened again";
    EXPECT_GT(questionPixels(run, signalB), 0) << "the question still stands";
    EXPECT_EQ(run.program.colour(colHighlight), 6) << "the scheme is unchanged";
}

TEST(ExitQuestion, ShowsTheQuestionAndItsBlinkingMark)
{
    HeadlessRun run("wait:0.5 Space wait:1");
    run.run();
    EXPECT_GT(questionPixels(run, signalB), 0);
    EXPECT_GT(run.count(425, 439, 445, 452, signalB), 0) << "the Enter key symbol";
    EXPECT_GT(run.count(560, 440, 575, 454, signalB), 0) << "the mark at x 560";
    EXPECT_EQ(lowerBoxContent(run) - run.count(50, 438, 550, 455, signalB), 0) << "nothing else in the box";
}

TEST(ExitQuestion, TuneStartsBeforeTheQuestionIsDrawn)
{
    // With the tone queue full the first tone of the tune holds the program up. A trap handler
    // that runs at the next step looks whether the question is on the screen yet.
    // The menu acts on Enter at 1.2 s; the queue's first tone lasts 3 s, F12 comes at 1.5 s.
    HeadlessRun run("wait:0.5 Enter wait:1 F12 wait:30");
    for (std::size_t i = 0; i < ToneQueue::capacity; ++i)
        run.platform.playTone(100, 55);
    int questionWhenHandled = -1;
    run.platform.setKeyTrapHandler(KeyTrap::F12, [&] { questionWhenHandled = questionPixels(run, signalB); });
    run.run();
    EXPECT_EQ(questionWhenHandled, 0);
    EXPECT_GT(questionPixels(run, signalB), 0);
    ASSERT_EQ(run.backend.toneLog().size(), ToneQueue::capacity + 3);
    EXPECT_EQ(run.backend.toneLog()[ToneQueue::capacity].hz, 698);
}

} // namespace
} // namespace tastmod::test
