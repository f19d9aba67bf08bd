// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the platform's hot paths: a full screen of setPixel, a 100-character kitText, and a
// screenshot written to disk.
#include "platform/fonts/fonts.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/png_writer.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace tastmod {
namespace {

// Times three drawing and output paths on a headless platform with an empty key script. Each
// benchmark builds its own Bench before the timed loop, so setting up the platform and its fonts
// is not measured. The members are initialised in the order they stand, and each later one takes
// the earlier ones, so the order must stay.
struct Bench {
    Screen screen;
    HeadlessBackend backend{screen, Script{}};
    Platform platform{screen, backend};
    Bench()
    {
        platform.kitInit();
        platform.kitDefineFont(KitFont::symbols, kitFont31());
        platform.kitDefineFont(KitFont::small, kitFont32());
        platform.kitDefineFont(KitFont::letters, kitFont35());
    }
};

void BM_FullScreenOfSetPixel(benchmark::State& state)
{
    Bench b;
    int colour = 0;
    for (auto _ : state) {
        ++colour;
        for (int y = 0; y < Screen::height; ++y)
            for (int x = 0; x < Screen::width; ++x)
                b.platform.setPixel(x, y, colour);
        // Makes the compiler treat the written pixels as observed, so it cannot drop the stores.
        benchmark::ClobberMemory();
    }
    // One item is one pixel, so the report gives pixels per second.
    state.SetItemsProcessed(state.iterations() * Screen::width * Screen::height);
}
BENCHMARK(BM_FullScreenOfSetPixel)->Unit(benchmark::kMillisecond);

void BM_KitTextHundredCharacters(benchmark::State& state)
{
    Bench b;
    std::string text;
    // The phrase has 38 characters, so three copies give 114, which are then cut to 100.
    while (text.size() < 100)
        text += "Die Tastmodulationen ASK - FSK - QPSK ";
    text.resize(100);
    for (auto _ : state)
        b.platform.kitTextAt(5, 345, 8, static_cast<KitFont>(state.range(0)), 1, text);
}
BENCHMARK(BM_KitTextHundredCharacters)->Arg(31)->Arg(32)->Arg(35)->Unit(benchmark::kMicrosecond);

void BM_ScreenshotWritten(benchmark::State& state)
{
    Bench b;
    // Diagonal bands of 40 x 30 tiles: (600, 450) gives 15 + 15 = 30, modulo 16 colour 14.
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x)
            b.screen.set(x, y, (x / 40 + y / 30) % 16);
    std::string path = "/tmp/tastmod-bench-" + std::to_string(::getpid()) + ".png";
    std::string error;
    for (auto _ : state)
        if (!writeScreenshot(b.screen, path, error))
            state.SkipWithError(error.c_str());
    std::remove(path.c_str());
}
BENCHMARK(BM_ScreenshotWritten)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tastmod
