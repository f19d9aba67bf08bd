// SPDX-License-Identifier: GPL-3.0-or-later
// How screens are best written as PNG: the program's menu and QPSK page, as they are and enlarged
// four times, encoded with several bit depths, row filters, the program's row encoder and
// libdeflate's levels, for the time an
// encoding takes and the bytes it gives. The encoder's default (png_image.h) is the setting these
// figures chose; bench/png_sizes.sh compares its files with optipng's.
#include "headless_program.h"
#include "platform/headless/png_image.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace tastmod {
namespace {

struct Setting {
    const char* name;
    PngCompression compression;
};

constexpr std::array<Setting, 17> settings{{
    {"4 bits, repeats when enlarged, row encoder", {4, 6, RowFilter::RepeatsWhenEnlarged, Deflater::Rows}},
    {"4 bits, no filter, row encoder", {4, 6, RowFilter::None, Deflater::Rows}},
    {"4 bits, Up, row encoder", {4, 6, RowFilter::Up, Deflater::Rows}},
    {"4 bits, per row, row encoder", {4, 6, RowFilter::PerRow, Deflater::Rows}},
    {"4 bits, repeats, level 1", {4, 1, RowFilter::Repeats, Deflater::Libdeflate}},
    {"4 bits, repeats, level 6", {4, 6, RowFilter::Repeats, Deflater::Libdeflate}},
    {"4 bits, repeats, level 9", {4, 9, RowFilter::Repeats, Deflater::Libdeflate}},
    {"4 bits, repeats when enlarged, level 6", {4, 6, RowFilter::RepeatsWhenEnlarged, Deflater::Libdeflate}},
    {"8 bits, no filter, level 6", {8, 6, RowFilter::None, Deflater::Libdeflate}},
    {"4 bits, no filter, level 1", {4, 1, RowFilter::None, Deflater::Libdeflate}},
    {"4 bits, no filter, level 6", {4, 6, RowFilter::None, Deflater::Libdeflate}},
    {"4 bits, Up, level 6", {4, 6, RowFilter::Up, Deflater::Libdeflate}},
    {"4 bits, per row, level 1", {4, 1, RowFilter::PerRow, Deflater::Libdeflate}},
    {"4 bits, per row, level 4", {4, 4, RowFilter::PerRow, Deflater::Libdeflate}},
    {"4 bits, per row, level 6", {4, 6, RowFilter::PerRow, Deflater::Libdeflate}},
    {"4 bits, per row, level 9", {4, 9, RowFilter::PerRow, Deflater::Libdeflate}},
    {"4 bits, per row, level 12", {4, 12, RowFilter::PerRow, Deflater::Libdeflate}},
}};

constexpr const char* screens[] = {"wait:1", "3 wait:1 01101001 wait:3 10010110 wait:5"};

void BM_PngEncoding(benchmark::State& state)
{
    const Setting& setting = settings[static_cast<std::size_t>(state.range(0))];
    HeadlessProgram run(screens[state.range(1)]);
    run.run();
    const int scale = static_cast<int>(state.range(2));
    const IndexedImage image = screenImage(run.screen, scale);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string png = encodePng(image, setting.compression);
        bytes = png.size();
        benchmark::DoNotOptimize(png);
    }
    state.SetLabel(std::string(state.range(1) == 0 ? "menu" : "QPSK page") + (scale > 1 ? " x4: " : ": ") +
                   setting.name);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngEncoding)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(settings.size()) - 1, 1), {0, 1}, {1, 4}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tastmod
