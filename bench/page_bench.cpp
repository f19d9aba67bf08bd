// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of whole pages on the headless runner: a renewal (cursor up: new signals, every curve of
// the page drawn again) and a figure in process (keys to PNG bytes). Pages are reached by keys,
// so a page that is still a stub measures its way back to the menu.
#include "app/figure_pages.h"
#include "headless_program.h"
#include "platform/headless/png_image.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace tastmod {
namespace {

// Runs the program on a script until it ends; returns the wall time in seconds.
double runScript(const std::string& keys)
{
    auto start = std::chrono::steady_clock::now();
    HeadlessProgram(keys).run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const FigurePage& page(benchmark::State& state) { return figurePages()[static_cast<std::size_t>(state.range(0))]; }

void BM_Renewal(benchmark::State& state)
{
    const FigurePage& p = page(state);
    state.SetLabel(p.name);
    const std::string opened = p.keys + " wait:1 01101001 wait:3 10010110 wait:5";
    constexpr int renewals = 20;
    std::string renewed = opened;
    for (int i = 0; i < renewals; ++i)
        renewed += " Up wait:1";
    std::string waited = opened;
    for (int i = 0; i < renewals; ++i)
        waited += " wait:1";
    for (auto _ : state) {
        // The same run with and without the key: the difference is the renewals alone.
        double with = runScript(renewed), without = runScript(waited);
        state.SetIterationTime(std::max(0.0, with - without) / renewals);
    }
}
// A stub page renews nothing, so the iterations are fixed rather than run until enough time is measured.
BENCHMARK(BM_Renewal)->DenseRange(1, 3)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

void BM_FigureInProcess(benchmark::State& state)
{
    const FigurePage& p = page(state);
    state.SetLabel(p.name);
    std::string keys = figureScript(p, colourSchemes[3], FigureSignals{"01101001", "10010110"}, p.demonstration);
    for (auto _ : state) {
        HeadlessProgram run(keys);
        run.run();
        benchmark::DoNotOptimize(encodePng(screenImage(run.screen)));
    }
}
BENCHMARK(BM_FigureInProcess)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tastmod
