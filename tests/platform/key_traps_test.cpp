// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard buffer and the key traps: pending presses, reruns, trap off, handlers inside waits.
#include "support/headless_run.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

TEST(KeyTraps, PressWithoutHandlerStaysPendingUntilOneIsInstalled)
{
    HeadlessRun r("F1 a wait:10");
    Platform& p = r.platform;
    p.keyTrapOn(KeyTrap::F1);
    EXPECT_EQ(p.readKey(), "a") << "the trapped F1 never reaches the buffer";
    int runs = 0;
    p.setKeyTrapHandler(KeyTrap::F1, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    p.keyWaiting();
    EXPECT_EQ(runs, 1) << "one press, one run";
}

TEST(KeyTraps, SwitchingTheTrapOffDropsAPendingPress)
{
    HeadlessRun r("F12 wait:10");
    Platform& p = r.platform;
    p.keyTrapOn(KeyTrap::F12);
    p.keyWaiting();
    p.keyTrapOff(KeyTrap::F12);
    p.keyTrapOn(KeyTrap::F12);
    int runs = 0;
    p.setKeyTrapHandler(KeyTrap::F12, [&] { ++runs; });
    p.waitSeconds(0.2);
    EXPECT_EQ(runs, 0);
}

TEST(KeyTraps, UntrappedExtendedKeysReachTheBufferAsNulPlusScanCode)
{
    HeadlessRun r("F1 Up F12 Enter wait:10");
    Platform& p = r.platform;
    EXPECT_EQ(p.readKey(), std::string("\0;", 2));
    EXPECT_EQ(p.readKey(), std::string("\0H", 2));
    EXPECT_EQ(p.readKey(), std::string("\0\x86", 2));
    EXPECT_EQ(p.readKey(), "\r");
    EXPECT_EQ(p.readKey(), "");
}

TEST(KeyTraps, PressesDuringTheHandlerRerunItOnce)
{
    // The handler waits 1 s; two more presses come meanwhile; a press after the rerun starts is
    // another rerun, as when the key is held.
    HeadlessRun r("Up wait:0.3 Up wait:0.3 Up wait:5");
    Platform& p = r.platform;
    p.keyTrapOn(KeyTrap::NewSignals);
    p.keyWaiting();   // the first press is pending before the handler exists
    int runs = 0;
    p.setKeyTrapHandler(KeyTrap::NewSignals, [&] {
        ++runs;
        p.waitSeconds(1);
    });
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(p.keyboardPending(KeyTrap::NewSignals));
}

TEST(KeyTraps, AHandlerRunsInsideAWaitWhichThenEnds)
{
    HeadlessRun r("wait:0.5 F2 wait:10");
    Platform& p = r.platform;
    p.keyTrapOn(KeyTrap::F2);
    double ranAt = -1;
    p.setKeyTrapHandler(KeyTrap::F2, [&] { ranAt = p.programSeconds(); });
    p.waitSeconds(3);
    EXPECT_DOUBLE_EQ(ranAt, 0.5);
    EXPECT_LT(p.programSeconds(), 0.5 + 1.5 / ticksPerSecond);
}

TEST(KeyTraps, TheBufferHoldsThirtyTwoKeysAndDropsTheRest)
{
    HeadlessRun r(std::string(40, 'x') + " wait:10");
    Platform& p = r.platform;
    int keys = 0;
    while (!p.readKey().empty())
        ++keys;
    EXPECT_EQ(keys, 32);
}

} // namespace
} // namespace tastmod::test
