// SPDX-License-Identifier: GPL-3.0-or-later
// Random key storms over every screen, traps included: thousands of keys, typed ahead or spread
// over short waits, from each screen the menu leads to. Each storm must run to its end without an
// exception (the sanitizer build also checks every memory access), and, run a second time on a
// fresh program, give the same screen and the same tones: nothing may depend on anything but the
// script.
#include "support/headless_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tastmod::test {
namespace {

// The keys the screens act on, with the traps (F1, F2, F12, cursor up) among them, and a few that
// nothing expects. None of them ends the program: only j, J and Enter do, in the exit question.
constexpr std::array<std::string_view, 28> stayingKeys = {
    "0", "1", "0", "1", "2", "3", "f", "s", "n", "N", "Esc", "Space", "Up", "Up", "Up", "Down",
    "Left", "Right", "F1", "F2", "F12", "F12", "Backspace", "Tab", "x", "ä", "PgDn", "\xE2\x86\x90",
};
constexpr std::array<std::string_view, 5> endingKeys = {"Enter", "Enter", "j", "J", "1"};
constexpr std::array<std::string_view, 6> stormWaits = {
    "wait:0.01", "wait:0.05", "wait:0.2", "wait:0.5", "wait:1", "wait:3",
};

struct Entry {
    const char* screen;
    const char* keys;   // the way there from the start
};

const std::vector<Entry> entries = {
    {"menu", ""},
    {"ASK page, typing bits", "1 wait:1"},
    {"ASK page, signals in", "1 wait:1 01101001 wait:3 10010110 wait:5"},
    {"FSK page, signals in", "2 wait:1 01101001 wait:3 10010110 wait:5"},
    {"QPSK page, signals in", "3 wait:1 01101001 wait:3 10010110 wait:5"},
    {"QPSK page, typing bits", "3 wait:1 0110"},
    {"colour menu", "f wait:1"},
    {"general notes", "F1 wait:1"},
    {"notes on printing", "F2 wait:1"},
    {"exit question", "Enter wait:1"},
    {"page prepared for a screenshot", "1 wait:1 01101001 wait:3 10010110 wait:5 F12 wait:1"},
};

// A storm of `keys` keys: runs of typed-ahead keys between random short waits; one key in
// `endingOneIn` may end the program (0: none).
std::string storm(const Entry& entry, unsigned seed, int keys, int endingOneIn = 0)
{
    std::mt19937 random(seed);
    std::string script = entry.keys;
    std::uniform_int_distribution<std::size_t> staying(0, stayingKeys.size() - 1), ending(0, endingKeys.size() - 1),
        wait(0, stormWaits.size() - 1);
    std::uniform_int_distribution<int> run(1, 12), oneIn(1, std::max(endingOneIn, 1));
    for (int typed = 0; typed < keys;) {
        for (int n = run(random); n > 0 && typed < keys; --n, ++typed) {
            bool end = endingOneIn > 0 && oneIn(random) == 1;
            script += " " + std::string(end ? endingKeys[ending(random)] : stayingKeys[staying(random)]);
        }
        script += " " + std::string(stormWaits[wait(random)]);
    }
    return script;
}

struct Outcome {
    int status = -1;
    double endTime = 0, scriptEnd = 0;
    std::vector<std::uint8_t> pixels;
    std::string tones;
};

Outcome runStorm(const std::string& script)
{
    std::string error;
    auto parsed = parseScript(script, error);
    EXPECT_TRUE(parsed) << error;
    HeadlessRun r(script);
    Outcome o;
    o.status = r.run();
    o.endTime = r.backend.now();
    o.scriptEnd = parsed ? parsed->end() : -1;
    o.pixels = r.screen.pixels();
    o.tones = r.backend.toneLogText();
    return o;
}

void expectSameRuns(const Outcome& first, const Outcome& second, const std::string& which)
{
    EXPECT_EQ(first.status, 0) << which;
    EXPECT_EQ(first.endTime, second.endTime) << which;
    EXPECT_TRUE(first.pixels == second.pixels) << which << ": the screens differ";
    EXPECT_EQ(first.tones, second.tones) << which;
}

TEST(KeyStorm, EveryScreenTakesThousandsOfKeysAndRunsToTheEndOfTheScript)
{
    constexpr int stormsPerScreen = 3, keysPerStorm = 3000;
    for (const Entry& entry : entries) {
        for (unsigned seed = 1; seed <= stormsPerScreen; ++seed) {
            std::string which = std::string(entry.screen) + ", storm " + std::to_string(seed);
            std::string script = storm(entry, seed * 7919u, keysPerStorm);
            Outcome first = runStorm(script);
            EXPECT_EQ(first.endTime, first.scriptEnd) << which << ": the program ended or stopped early";
            expectSameRuns(first, runStorm(script), which);
        }
    }
}

TEST(KeyStorm, StormsThatMayEndTheProgramEndItTheSameWayTwice)
{
    constexpr int storms = 40, keysPerStorm = 3000;
    for (unsigned seed = 1; seed <= storms; ++seed) {
        const Entry& entry = entries[seed % entries.size()];
        std::string which = std::string(entry.screen) + ", storm " + std::to_string(seed);
        std::string script = storm(entry, seed * 104729u, keysPerStorm, 40);
        Outcome first = runStorm(script);
        EXPECT_LE(first.endTime, first.scriptEnd) << which;
        expectSameRuns(first, runStorm(script), which);
    }
}

} // namespace
} // namespace tastmod::test
