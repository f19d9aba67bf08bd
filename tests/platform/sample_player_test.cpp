// SPDX-License-Identifier: GPL-3.0-or-later
// The window's listening sound: ready samples mixed over the tones, once.
#ifdef TASTMOD_HAVE_SDL
#include "platform/sdl/sample_player.h"

#include <gtest/gtest.h>

#include <vector>

namespace tastmod::test {
namespace {

TEST(SamplePlayerTest, AddsItsSamplesOverTheTonesClippedAndPlaysThemOnce)
{
    SamplePlayer player;
    player.start({100, -200, 30000, -30000, 5});
    EXPECT_TRUE(player.playing());
    std::vector<std::int16_t> out{1, 1, 3000, -3000};
    player.mixInto(out.data(), out.size());
    EXPECT_EQ(out, (std::vector<std::int16_t>{101, -199, 32767, -32768}));
    // The last sample, then nothing more: the rest of the buffer keeps the tones' samples.
    std::vector<std::int16_t> next{7, 7, 7};
    player.mixInto(next.data(), next.size());
    EXPECT_EQ(next, (std::vector<std::int16_t>{12, 7, 7}));
    EXPECT_FALSE(player.playing());
}

TEST(SamplePlayerTest, StartsAnewAndStopsAtOnce)
{
    SamplePlayer player;
    player.start({1, 2, 3});
    std::vector<std::int16_t> out(2, 0);
    player.mixInto(out.data(), 2);
    player.start({10, 20});
    player.mixInto(out.data(), 1);
    EXPECT_EQ(out[0], 11);
    player.stop();
    EXPECT_FALSE(player.playing());
    std::vector<std::int16_t> silent(2, 0);
    player.mixInto(silent.data(), 2);
    EXPECT_EQ(silent, (std::vector<std::int16_t>{0, 0}));
}

} // namespace
} // namespace tastmod::test
#endif
