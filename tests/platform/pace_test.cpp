// SPDX-License-Identifier: GPL-3.0-or-later
// The pace: its names and numbers, the cycle of the window's shortcut, and the schedule that
// says when a paced step may be drawn.
#include "platform/pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace tastmod::test {
namespace {

TEST(Pace, IsANameOrAWholeNumberOfStepsASecond)
{
    struct Case {
        std::string_view text;
        bool valid;
        double stepsPerSecond;
    };
    const Case cases[] = {
        {"instant", true, 0},   {"fast", true, 4320},     {"class", true, 1440}, {"slow", true, 540},
        {"20", true, 20},       {"250", true, 250},       {"1000000", true, 1e6}, {"0", false, 0},
        {"1", false, 0},        {"19", false, 0},         {"1000001", false, 0},  {"", false, 0},
        {"-5", false, 0},       {"2.5", false, 0},        {"Class", false, 0},    {"12345678", false, 0},
        {" 5", false, 0},       {"class ", false, 0},     {"0001440", true, 1440}, {"00001440", true, 1440},
        {"000000000000000000020", true, 20},              {"01000001", false, 0},
        // The whole text or nothing, wherever it comes from: no NUL, no junk after a name.
        {std::string_view("class\0x", 7), false, 0},     {std::string_view("250\0", 4), false, 0},
        {"slow\xc3\xa9", false, 0},                     {"<script>alert(1)</script>", false, 0},
        {"\"class\"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto pace = Pace::parse(c.text);
        ASSERT_EQ(pace.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(pace->stepsPerSecond(), c.stepsPerSecond);
            EXPECT_EQ(pace->instant(), c.stepsPerSecond == 0);
        }
    }
    EXPECT_EQ(Pace::parse("class")->name(), "class");
    EXPECT_EQ(Pace::parse("250")->name(), "250");
    EXPECT_EQ(Pace::parse("250")->label(), "250 Schritte/s");
    EXPECT_EQ(Pace().name(), "instant");
}

TEST(Pace, ClassDrawsACurveInAboutThreeSecondsAndAnFskPageInAboutSix)
{
    const double step = Pace::parse("class")->stepSeconds();
    EXPECT_NEAR(8 * 541 * step, 3.0, 0.05);
    // After the last bit of the entry: that bit's cell and the two curves.
    EXPECT_NEAR((1 + 2 * 8 * 541) * step, 6.0, 0.05);
}

TEST(Pace, TheShortcutCyclesThroughTheNamedPaces)
{
    std::vector<std::string> seen;
    Pace pace;
    for (int i = 0; i < 5; ++i) {
        seen.push_back(pace.name());
        pace = pace.next();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"instant", "fast", "class", "slow", "instant"}));
    // A pace given as a number goes on to the next slower named one.
    EXPECT_EQ(Pace::parse("2000")->next().name(), "class");
    EXPECT_EQ(Pace::parse("9999")->next().name(), "fast");
    EXPECT_EQ(Pace::parse("100")->next().name(), "instant");
}

TEST(PaceSchedule, AStepIsDueOneStepTimeAfterTheOneBefore)
{
    PaceSchedule schedule;
    const double step = 0.25;
    // The first request anchors the schedule: its step is due a step time later.
    EXPECT_EQ(schedule.take(10.0, step, 5), 0u);
    EXPECT_DOUBLE_EQ(schedule.nextDue(), 10.25);
    EXPECT_EQ(schedule.take(10.25, step, 5), 1u);
    EXPECT_DOUBLE_EQ(schedule.nextDue(), 10.5);
    // Late, all steps due by then come at once, never more than asked for.
    EXPECT_EQ(schedule.take(11.3, step, 2), 2u);
    EXPECT_EQ(schedule.take(11.3, step, 9), 2u);
    EXPECT_EQ(schedule.take(11.3, step, 9), 0u);
    EXPECT_DOUBLE_EQ(schedule.nextDue(), 11.5);
    // After a restart the schedule starts anew from the next request.
    schedule.restart();
    EXPECT_EQ(schedule.take(20.0, step, 9), 0u);
    EXPECT_DOUBLE_EQ(schedule.nextDue(), 20.25);
    // So does it for a new step time.
    EXPECT_EQ(schedule.take(20.1, 0.5, 9), 0u);
    EXPECT_DOUBLE_EQ(schedule.nextDue(), 20.6);
}

TEST(PaceSchedule, AWaitUntilTheNextDueTimeAlwaysMakesAStepDue)
{
    // Step times that are no exact binary fractions: the due time of step n is computed one way.
    for (double steps : {1440.0, 4320.0, 540.0, 7.0, 999983.0}) {
        PaceSchedule schedule;
        double now = 1234.5678;
        ASSERT_EQ(schedule.take(now, 1 / steps, 1), 0u);
        for (int n = 0; n < 20000; ++n) {
            now = schedule.nextDue();
            ASSERT_EQ(schedule.take(now, 1 / steps, 1), 1u) << steps << " steps a second, step " << n;
        }
    }
}

} // namespace
} // namespace tastmod::test
