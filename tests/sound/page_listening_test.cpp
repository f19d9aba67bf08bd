// SPDX-License-Identifier: GPL-3.0-or-later
// What Alt+T and Hören are given to play, asked at moments of a headless run: the slow sound of
// the page and its signals once the page is finished, nothing on the menu, during the entry or
// while cursor up renews the signals.
#include "app/program.h"
#include "app/sound/page_listening.h"
#include "app/sound/sound_render.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tastmod::test {
namespace {

// The sound offered at each shot: of the script, by the shot's name.
std::map<std::string, std::vector<std::int16_t>> offeredAtShots(const std::string& text, std::optional<Pace> pace = {})
{
    std::string error;
    auto script = parseScript(text, error);
    EXPECT_TRUE(script) << error;
    std::map<std::string, std::vector<std::int16_t>> offered;
    Screen screen;
    HeadlessBackend backend(screen, std::move(*script), 12 * 3600.0);
    if (pace)
        backend.pace() = *pace;
    Platform platform(screen, backend);
    Program program(platform);
    const ListeningSound listening = pageListeningSound(program);
    backend.receiveShots([&](std::string_view name) { offered[std::string(name)] = listening(48000); });
    try {
        program.programStart();
    } catch (const ProgramExit&) {
    }
    return offered;
}

std::vector<std::int16_t> slowSound(std::string_view page, const sound::Bits& a, const sound::Bits& b)
{
    sound::Settings settings;
    settings.slow = true;
    return sound::renderSound(sound::defaultParts(page), {a, b}, settings, 1).samples();
}

TEST(PageListeningTest, AFinishedPageOffersItsSlowSoundAndNothingElseDoes)
{
    struct Case {
        std::string_view page, key;
    };
    const sound::Bits a{1, 0, 1, 1, 0, 0, 1, 0}, b{0, 1, 1, 0, 1, 1, 0, 0};
    for (const Case& c : {Case{"ask", "1"}, Case{"fsk", "2"}, Case{"qpsk", "3"}}) {
        auto offered = offeredAtShots("shot:menu " + std::string(c.key) +
                                      " wait:1 shot:entry 10110010 wait:3 01101100 wait:5 shot:finished");
        EXPECT_TRUE(offered["menu"].empty()) << c.page;
        EXPECT_TRUE(offered["entry"].empty()) << c.page;
        EXPECT_TRUE(offered["finished"] == slowSound(c.page, a, b)) << c.page;
    }
}

TEST(PageListeningTest, NothingWhileCursorUpRenewsTheSignalsAndThePageLeft)
{
    auto offered = offeredAtShots("2 wait:1 10110010 wait:10 01101100 wait:20 shot:finished Up wait:1 shot:renewing wait:30 "
                                  "shot:renewed x wait:2 shot:left",
                                  *Pace::parse("class"));
    EXPECT_FALSE(offered["finished"].empty());
    EXPECT_TRUE(offered["renewing"].empty());
    EXPECT_FALSE(offered["renewed"].empty());
    EXPECT_TRUE(offered["left"].empty());
}

} // namespace
} // namespace tastmod::test
