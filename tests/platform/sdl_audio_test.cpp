// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tones: square waves on the sample clock.
#ifdef TASTMOD_HAVE_SDL
#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tastmod::test {
namespace {

// Renders short stretches of square wave into a buffer and checks the samples by position, sign
// and height. Tones are queued with a first sample, an end sample and a frequency, and each render
// call takes up where the last one stopped, so a test must queue a tone before rendering its
// samples.
constexpr std::int16_t a = 1000;

std::vector<std::int16_t> render(SquareWaves& waves, std::size_t count)
{
    // The filler is not zero, so a silent sample that render() leaves unwritten shows up as sound.
    std::vector<std::int16_t> out(count, 12345);
    waves.render(out.data(), count);
    return out;
}

// The samples as text: '+', '-' or '0' each, for readable failures.
std::string signs(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += s[i] > 0 ? '+' : s[i] < 0 ? '-' : '0';
    return text;
}

// Gives the size of the buffer when all of it is silent.
std::size_t firstNonZero(const std::vector<std::int16_t>& s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == 0)
        ++i;
    return i;
}

// One past the last sample that sounds, so it compares directly with a tone's end; 0 when all is
// silent.
std::size_t endOfSound(const std::vector<std::int16_t>& s)
{
    std::size_t i = s.size();
    while (i > 0 && s[i - 1] == 0)
        --i;
    return i;
}

TEST(SdlAudio, ToneSoundsOnItsSamplesOnlyStartingAtTheTopOfAPeriod)
{
    SquareWaves waves(8000, a);
    waves.add(100, 900, 1000);   // 8 samples a period
    const auto s = render(waves, 1000);
    EXPECT_EQ(firstNonZero(s), 100u);
    EXPECT_EQ(endOfSound(s), 900u);
    EXPECT_EQ(signs(s, 96, 120), "0000++++----++++----++++");
    EXPECT_EQ(s[100], a);
    EXPECT_EQ(s[104], -a);
    EXPECT_EQ(waves.position(), 1000);
}

TEST(SdlAudio, TonesOneAfterAnotherLeaveNoGapAndRestsAreSilent)
{
    SquareWaves waves(8000, a);
    waves.add(0, 400, 500);        // 16 samples a period
    waves.add(400, 480, 2000);     // 4 samples a period, right after
    waves.add(480, 560, 32767);    // a rest
    waves.add(560, 640, 1000);
    const auto s = render(waves, 700);
    EXPECT_EQ(signs(s, 0, 480).find('0'), std::string::npos);
    // Samples 392 to 399 are the low half of the last 16-sample period; the next tone starts high
    // at 400.
    EXPECT_EQ(signs(s, 392, 408), "--------++--++--");
    EXPECT_EQ(signs(s, 480, 560), std::string(80, '0'));
    EXPECT_EQ(signs(s, 560, 568), "++++----");
    EXPECT_EQ(endOfSound(s), 640u);
}

TEST(SdlAudio, ToneThatWouldStartBeforeThePositionStartsThereWhole)
{
    SquareWaves waves(8000, a);
    render(waves, 50);
    // The position is already 50, so the tone keeps its 100 samples and sounds from 50 to 150,
    // which is 0 to 100 in this buffer.
    waves.add(10, 110, 1000);
    const auto s = render(waves, 200);   // samples 50..249
    EXPECT_EQ(firstNonZero(s), 0u);
    EXPECT_EQ(endOfSound(s), 100u);
    // The tone was over at 150; end() has moved on with the position, 50 + 200.
    EXPECT_EQ(waves.end(), 250);
}

} // namespace
} // namespace tastmod::test
#endif
