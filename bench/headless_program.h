// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh program on a fresh headless platform, for the benchmarks: made from a key script and
// run until the script or the program ends.
#include "app/program.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

#include <string>
#include <string_view>

namespace tastmod {

inline Script benchScript(std::string_view text)
{
    std::string error;
    auto script = parseScript(text, error);
    return script ? *script : Script{};
}

struct HeadlessProgram {
    explicit HeadlessProgram(std::string_view script)
        : backend(screen, benchScript(script)), platform(screen, backend), program(platform)
    {
    }
    void run()
    {
        try {
            program.programStart();
        } catch (const ProgramExit&) {
        }
    }

    Screen screen;
    HeadlessBackend backend;
    Platform platform;
    Program program;
};

} // namespace tastmod
