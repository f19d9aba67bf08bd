// SPDX-License-Identifier: GPL-3.0-or-later
// The program tells what its screen shows whenever that changes, never on a blink: the menu,
// the notes over it and the menu again, each bit asked, the finished page with its signals.
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "app/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tastmod {
namespace {

// The headless backend, with a record of what the program told.
class StateRecorder final : public Backend {
public:
    // Every call but screenStateChanged goes straight to the wrapped backend, so the clock, the
    // scripted keys and the tones behave as they would without the recorder.
    explicit StateRecorder(HeadlessBackend& inner) : inner_(inner) {}
    double now() override { return inner_.now(); }
    double startOfDaySeconds() override { return inner_.startOfDaySeconds(); }
    void pumpInput(KeySink& sink) override { inner_.pumpInput(sink); }
    void waitUntil(double until, KeySink& sink) override { inner_.waitUntil(until, sink); }
    void idle(KeySink& sink) override { inner_.idle(sink); }
    void present(const Screen& screen) override { inner_.present(screen); }
    void playTone(double start, int hz, int ticks) override { inner_.playTone(start, hz, ticks); }
    // Stored by value in the order of the calls and not passed on to the inner backend; a state
    // told twice would show up as two entries.
    void screenStateChanged(const ScreenState& state) override { told.push_back(state); }

    std::vector<ScreenState> told;

private:
    // Not owned: the wrapped backend has to outlive the recorder.
    HeadlessBackend& inner_;
};

// Runs the whole program on a key script and returns the states told until ProgramExit ends it.
// Any other exception passes through to the test.
std::vector<ScreenState> statesOf(std::string_view keys)
{
    std::string error;
    auto script = parseScript(keys, error);
    EXPECT_TRUE(script) << error;
    Screen screen;
    // A script that fails to parse is reported above without stopping the function, so an empty
    // Script stands in rather than dereferencing an empty result.
    HeadlessBackend headless(screen, script ? *script : Script{});
    // The recorder sits between platform and headless backend, both of which use the one screen.
    // Declared in this order, each object is destroyed before those it was built on.
    StateRecorder recorder(headless);
    Platform platform(screen, recorder);
    Program program(platform);
    try {
        program.programStart();
    } catch (const ProgramExit&) {
    }
    return recorder.told;
}

using Kind = ScreenState::Kind;

TEST(ScreenState, EachChangeOnceFromTheMenuThroughTheBitsToTheFinishedPage)
{
    // The "x" closes the notes and is consumed there, so no exit question appears among the
    // expected states.
    const auto told = statesOf("wait:2 F1 wait:1 x wait:2 2 wait:1 0110100110010110 wait:4 Enter wait:2 f wait:2");
    const ScreenState menu{Kind::Menu, "", 0, 0, "", ""};
    // The notes come over the menu, which is shown again after them.
    std::vector<ScreenState> want = {menu, {Kind::Notes, "", 0, 0, "", ""}, menu};
    // Sixteen states, A1 to A8 and then B1 to B8, matching the order of the typed digits: the
    // first eight become bitsA, the last eight bitsB.
    for (char signal : {'A', 'B'})
        for (int bit = 1; bit <= 8; ++bit)
            want.push_back({Kind::BitAsked, "fsk", signal, bit, "", ""});
    want.push_back({Kind::PageFinished, "fsk", 0, 0, "01101001", "10010110"});
    want.push_back(menu);
    want.push_back({Kind::ColourMenu, "", 0, 0, "", ""});
    // Fatal on a mismatch, because the loop below indexes told up to want's size.
    ASSERT_EQ(told.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(told[i], want[i]) << "state " << i << ": kind " << static_cast<int>(told[i].kind) << " page "
                                    << told[i].page << " " << told[i].signal << told[i].bit << " " << told[i].bitsA
                                    << " " << told[i].bitsB;
}

TEST(ScreenState, NewSignalsAreTheFinishedPageWithTheirBits)
{
    const auto told = statesOf("wait:2 3 wait:1 0000000011111111 wait:5 Up wait:5");
    // With fewer than two states, size() - 2 would wrap around, being unsigned.
    ASSERT_GE(told.size(), 2u);
    const ScreenState& before = told[told.size() - 2];
    const ScreenState& after = told.back();
    EXPECT_EQ(before.kind, Kind::PageFinished);
    EXPECT_EQ(before.page, "qpsk");
    EXPECT_EQ(before.bitsA, "00000000");
    EXPECT_EQ(after.kind, Kind::PageFinished);
    EXPECT_EQ(after.bitsA.size(), 8u);
    // The bits are compared joined together, so a change in either signal is enough.
    EXPECT_NE(after.bitsA + after.bitsB, before.bitsA + before.bitsB);
}

TEST(ScreenState, TheExitQuestion)
{
    const auto told = statesOf("wait:2 Enter wait:2");
    // Calling back() on an empty vector is undefined, hence the fatal check first.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().kind, Kind::ExitQuestion);
}

} // namespace
} // namespace tastmod
