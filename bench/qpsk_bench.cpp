// SPDX-License-Identifier: GPL-3.0-or-later
// The QPSK page, the heaviest of the three (three curves of 4,328 points each): a whole headless
// run from the key script to the PNG, and the same run with many renewals, whose difference
// divided by their number is the cost of one renewal.
#include "headless_program.h"
#include "platform/headless/png_writer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace tastmod {
namespace {

// Menu, the QPSK page, sixteen bits, then `renewals` presses of cursor up a second apart; the run ends
// with the script, and the PNG shows the page.
std::string qpskScript(int renewals)
{
    std::string script = "3 wait:1 01101001 wait:3 10010110 wait:5";
    for (int i = 0; i < renewals; ++i)
        script += " Up wait:1";
    return script;
}

void BM_QpskPageHeadlessRun(benchmark::State& state)
{
    const int renewals = static_cast<int>(state.range(0));
    const std::string path = "/tmp/tastmod-qpsk-bench-" + std::to_string(::getpid()) + ".png";
    const std::string keys = qpskScript(renewals);
    for (auto _ : state) {
        HeadlessProgram run(keys);
        run.run();
        std::string error;
        if (!writeScreenshot(run.screen, path, error))
            state.SkipWithError(error.c_str());
    }
    std::remove(path.c_str());
    state.counters["renewals"] = renewals;
}
BENCHMARK(BM_QpskPageHeadlessRun)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tastmod
