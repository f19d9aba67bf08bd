// SPDX-License-Identifier: GPL-3.0-or-later
// F1 and F2 over the menu, the colour menu and the exit question: the notes replace the lower box,
// the closing key is consumed, and the interrupted wait goes on with its own keys.
#include "shell_checks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tastmod::test {
namespace {

// Default scheme.
const int bar = 15, highlight = 6;

int closingLinePixels(const HeadlessRun& run) { return run.count(1, 464, 200, 478, highlight); }

TEST(GeneralNotes, ShowInTheLowerBoxOverTheMenu)
{
    HeadlessRun run("wait:1 F1 wait:1");
    run.run();
    for (int y : {345, 356, 367, 378})
        EXPECT_GT(run.count(5, y, 400, y + 10, fg), 0) << "notes line at y " << y;
    EXPECT_EQ(run.countOther(1, 392, 638, 462, 0) - run.count(1, 392, 638, 462, bar), 0)
        << "nothing below the fourth line";
    EXPECT_GT(closingLinePixels(run), 0);
    EXPECT_GT(run.count(222, 464, 638, 478, fg), 0) << "product line untouched";
}

TEST(PrintNotes, ShowTheBatchFileAndItsCommentsInTheirColours)
{
    HeadlessRun run("wait:1 F2 wait:1");
    run.run();
    for (int y : {343, 353, 363, 373, 383, 423, 433, 443})
        EXPECT_GT(run.count(5, y, 330, y + 8, fg), 0) << "notes line at y " << y;
    for (int y : {393, 403, 413}) {
        EXPECT_GT(run.count(338, y, 430, y + 8, signalA), 0) << "batch line at y " << y;
        EXPECT_GT(run.count(433, y, 638, y + 8, highlight), 0) << "comment at y " << y;
    }
    EXPECT_GT(run.count(5, 453, 400, 461, highlight), 0) << "the warning line";
    EXPECT_EQ(run.count(1, 342, 337, 462, signalA), 0);
    EXPECT_GT(closingLinePixels(run), 0);
}

// The closing key is consumed: Enter would otherwise open the exit question.
class ClosedNotes : public ::testing::TestWithParam<const char*> {};

TEST_P(ClosedNotes, LeaveAnEmptyBoxAndTheMenuUntouched)
{
    HeadlessRun run(std::string("wait:1 ") + GetParam() + " wait:1 Enter wait:1.5");
    run.run();
    EXPECT_EQ(lowerBoxContent(run), 0);
    EXPECT_EQ(closingLinePixels(run), 0);
    EXPECT_EQ(run.countOther(1, 464, 200, 478, bar), 0) << "left of the bottom bar refilled";
    EXPECT_GT(run.count(222, 464, 638, 478, fg), 0) << "product line untouched";
    EXPECT_TRUE(run.backend.toneLog().empty()) << "the closing Enter reached the menu";
    EXPECT_EQ(run.count(0, 341, 639, 341, fg), 640);
}

INSTANTIATE_TEST_SUITE_P(Notes, ClosedNotes, ::testing::Values("F1", "F2"));

TEST(Notes, PrintNotesInsideGeneralNotesReturnToTheGeneralNotesWait)
{
    HeadlessRun open("wait:1 F1 wait:1 F2 wait:1");
    open.run();
    EXPECT_GT(open.count(338, 393, 430, 421, signalA), 0) << "the F2 notes replace the F1 notes";

    // Enter closes F2; the F1 wait goes on with an empty box and consumes "x" (which would
    // otherwise open the exit question).
    HeadlessRun closed("wait:1 F1 wait:1 F2 wait:1 Enter wait:1");
    closed.run();
    EXPECT_EQ(lowerBoxContent(closed), 0);
    HeadlessRun both("wait:1 F1 wait:1 F2 wait:1 Enter wait:1 x wait:1.5");
    both.run();
    EXPECT_EQ(lowerBoxContent(both), 0);
    EXPECT_TRUE(both.backend.toneLog().empty());
}

struct InterruptedWait {
    const char* name;
    const char* opening;     // the key that opens the screen whose wait F1 or F2 interrupts
    const char* notes;       // F1 or F2
    const char* closing;     // closes the notes; it would be an answer, were it not consumed
    const char* answer;      // then answers the interrupted screen
};

void PrintTo(const InterruptedWait& c, std::ostream* os) { *os << c.name; }

const InterruptedWait interruptedWaits[] = {
    {"ColourMenuF1", "f", "F1", "w", "s"},
    {"ColourMenuF2", "f", "F2", "w", "s"},
    {"ExitQuestionF1", "Space", "F1", "n", "j"},
    {"ExitQuestionF2", "Space", "F2", "n", "j"},
};

class NotesOver : public ::testing::TestWithParam<InterruptedWait> {};

TEST_P(NotesOver, LeaveTheBoxEmptyAndTheWaitObeysItsKeys)
{
    const InterruptedWait& c = GetParam();
    const std::string start =
        std::string("wait:0.5 ") + c.opening + " wait:1 " + c.notes + " wait:1 " + c.closing + " wait:1";
    HeadlessRun closed(start);
    closed.run();
    EXPECT_EQ(lowerBoxContent(closed), 0) << "the interrupted screen is not drawn again";
    EXPECT_EQ(closingLinePixels(closed), 0);

    HeadlessRun answered(start + " " + c.answer + " wait:3");
    EXPECT_EQ(answered.run(), 0);
    if (std::string(c.opening) == "f") {
        EXPECT_EQ(answered.program.colour(colBackground), 63);
        EXPECT_EQ(answered.program.colour(colHighlight), 8) << "the colour menu took the key after the notes";
        EXPECT_TRUE(answered.backend.toneLog().empty());
    } else {
        std::vector<Note> expected = exitQuestionNotes;
        expected.insert(expected.end(), farewellNotes.begin(), farewellNotes.end());
        EXPECT_EQ(notesPlayed(answered), expected) << "the exit question took the key after the notes";
        EXPECT_LT(answered.backend.now(), 6.5) << "the program ended before the script did";
    }
}

INSTANTIATE_TEST_SUITE_P(Notes, NotesOver, ::testing::ValuesIn(interruptedWaits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tastmod::test
