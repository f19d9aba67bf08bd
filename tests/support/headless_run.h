// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh program on a fresh headless platform, run in-process from a key script.
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "app/program.h"

#include <string>
#include <string_view>

namespace tastmod::test {

// The tests name colour roles as the program's tables do.
using enum ColourRole;

struct HeadlessRun {
    explicit HeadlessRun(std::string_view script, double startOfDaySeconds = 12 * 3600.0,
                         const Language& language = defaultLanguage);

    // Runs the whole program (programStart) until the script or the program ends; returns the
    // exit status. Fails the test on a malformed script.
    int run();
    // Only the start-up (fonts, default scheme, screen mode), for tests that call procedures directly.
    void startUpOnly();

    int pixel(int x, int y) const { return screen.at(x, y); }
    // Number of pixels of `colour` in the box (x1, y1)-(x2, y2), corners included.
    int count(int x1, int y1, int x2, int y2, int colour) const;
    // Number of pixels in the box that are not `colour`.
    int countOther(int x1, int y1, int x2, int y2, int colour) const;

    Screen screen;
    HeadlessBackend backend;
    Platform platform;
    Program program;
};

} // namespace tastmod::test
