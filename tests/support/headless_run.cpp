// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless_run.h"

#include <gtest/gtest.h>

namespace tastmod::test {
namespace {

// Runs a program in-process from a key script and counts pixels on its screen. A malformed script
// is recorded as a non-fatal test failure and replaced by an empty one, so construction still goes
// on.
Script parsedOrFail(std::string_view text)
{
    std::string error;
    auto script = parseScript(text, error);
    if (!script) {
        ADD_FAILURE() << "bad script: " << error;
        return {};
    }
    return *script;
}

} // namespace

// Members are built in the header's order: screen first, since backend and platform take it,
// program last.
HeadlessRun::HeadlessRun(std::string_view script, double startOfDaySeconds, const Language& language)
    : backend(screen, parsedOrFail(script), startOfDaySeconds), platform(screen, backend), program(platform, language)
{
}

int HeadlessRun::run()
{
    try {
        program.programStart();
    } catch (const ProgramExit& e) {
        return e.status;
    }
}

void HeadlessRun::startUpOnly()
{
    program.startUp();
}

int HeadlessRun::count(int x1, int y1, int x2, int y2, int colour) const
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += screen.at(x, y) == colour;
    return n;
}

int HeadlessRun::countOther(int x1, int y1, int x2, int y2, int colour) const
{
    // Corners count: (0, 0)-(2, 1) holds 3 * 2 = 6 pixels.
    return (x2 - x1 + 1) * (y2 - y1 + 1) - count(x1, y1, x2, y2, colour);
}

} // namespace tastmod::test
