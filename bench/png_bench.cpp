// SPDX-License-Identifier: GPL-3.0-or-later
// How screens are best written as PNG: the program's menu and QPSK page encoded with several bit
// depths and zlib settings, for the time an encoding takes and the bytes it gives. The encoder's
// default (png_image.h) is the setting these figures chose.
#include "headless_program.h"
#include "platform/headless/png_image.h"

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <array>
#include <string>

namespace tastmod {
namespace {

struct Setting {
    const char* name;
    PngCompression compression;
};

constexpr std::array<Setting, 8> settings{{
    {"8 bits, run-length, level 6", {8, 6, Z_RLE}},
    {"8 bits, default strategy, level 1", {8, 1, Z_DEFAULT_STRATEGY}},
    {"4 bits, run-length, level 1", {4, 1, Z_RLE}},
    {"4 bits, default strategy, level 1", {4, 1, Z_DEFAULT_STRATEGY}},
    {"4 bits, default strategy, level 2", {4, 2, Z_DEFAULT_STRATEGY}},
    {"4 bits, default strategy, level 3", {4, 3, Z_DEFAULT_STRATEGY}},
    {"4 bits, default strategy, level 6", {4, 6, Z_DEFAULT_STRATEGY}},
    {"4 bits, stored (level 0)", {4, 0, Z_DEFAULT_STRATEGY}},
}};

constexpr const char* screens[] = {"wait:1", "3 wait:1 01101001 wait:3 10010110 wait:5"};

void BM_PngEncoding(benchmark::State& state)
{
    const Setting& setting = settings[static_cast<std::size_t>(state.range(0))];
    HeadlessProgram run(screens[state.range(1)]);
    run.run();
    const IndexedImage image = screenImage(run.screen);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string png = encodePng(image, setting.compression);
        bytes = png.size();
        benchmark::DoNotOptimize(png);
    }
    state.SetLabel(std::string(state.range(1) == 0 ? "menu: " : "QPSK page: ") + setting.name);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngEncoding)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(settings.size()) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tastmod
