// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the FSK page: a whole headless run (menu, the page with sixteen typed bits, two
// renewals, back to the menu) and one renewal alone, which must stay far below one frame (16 ms).
#include "headless_program.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace tastmod {
namespace {

void BM_FskPageWholeHeadlessRun(benchmark::State& state)
{
    constexpr std::string_view script =
        "2 wait:1 01101001 wait:3 10010110 wait:5 Up wait:2 Up wait:2 x wait:1";
    for (auto _ : state) {
        HeadlessProgram run(script);
        run.run();
        benchmark::DoNotOptimize(run.screen.pixels().data());
    }
}
BENCHMARK(BM_FskPageWholeHeadlessRun)->Unit(benchmark::kMillisecond);

// The new-signals key on the finished page: the signal area wiped, two random rows, two curves.
void BM_FskRenewal(benchmark::State& state)
{
    HeadlessProgram run("wait:600");
    run.program.startUp();
    DemoPage& fsk = *run.program.pageFor(fskRecord.menuChoice);
    run.program.framework.openPage(fsk);
    for (auto _ : state) {
        fsk.redrawSignals();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FskRenewal)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tastmod
