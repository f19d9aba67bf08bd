// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys: its Alt chords never reach the program, its first size is the largest
// 4:3 fit, and its notices sit in the corner.
#ifdef TASTMOD_HAVE_SDL
#include "platform/sdl/alt_chords.h"
#include "platform/sdl/window_notice.h"
#include "platform/sdl/window_size.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tastmod::test {
namespace {

// One event of a typed sequence: a key-down (down true) or key-up at a time, or text.
struct KeyEvent {
    double at;
    bool down;
    SDL_Keycode keycode;
    std::uint16_t modifiers = 0;
    bool repeat = false;
    const char* text = nullptr;
};

// What reaches the program of a sequence: "Enter" for an Enter, the text of a text event.
std::vector<std::string> reaching(AltChords& chords, const std::vector<KeyEvent>& events, int* toggles = nullptr)
{
    std::vector<std::string> keys;
    for (const KeyEvent& e : events) {
        if (e.text) {
            if (!chords.textSwallowed(e.text, e.at))
                keys.push_back(e.text);
            continue;
        }
        if (!e.down) {
            chords.keyUp(e.keycode, e.at);
            continue;
        }
        bool swallowed = false;
        const WindowChord chord = chords.keyDown(e.keycode, e.modifiers, e.repeat, e.at, swallowed);
        if (chord == WindowChord::FullScreen && !e.repeat && toggles)
            ++*toggles;
        if (!swallowed && e.keycode == SDLK_RETURN)
            keys.push_back("Enter");
    }
    return keys;
}

TEST(AltChords, AnEnterThatBelongsToAltEnterNeverReachesTheProgram)
{
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<KeyEvent> events;
        V reaching;
    };
    const Case cases[] = {
        {"a plain Enter", {{1.0, true, SDLK_RETURN}, {1.05, false, SDLK_RETURN}}, {"Enter"}},
        {"Alt+Enter",
         {{1.0, true, SDLK_LALT, KMOD_LALT}, {1.01, true, SDLK_RETURN, KMOD_LALT}, {1.02, false, SDLK_RETURN},
          {1.03, false, SDLK_LALT}},
         {}},
        // The focus moved with the full screen: SDL let go of both keys and pressed Enter again,
        // without the Alt that is still held.
        {"Enter pressed again after a change of focus",
         {{1.0, true, SDLK_LALT, KMOD_LALT}, {1.01, true, SDLK_RETURN, KMOD_LALT}, {1.02, false, SDLK_RETURN},
          {1.02, false, SDLK_LALT}, {1.04, true, SDLK_RETURN}, {1.05, false, SDLK_RETURN}},
         {}},
        {"Enter held from the chord repeats after Alt is let go",
         {{1.0, true, SDLK_LALT, KMOD_LALT}, {1.01, true, SDLK_RETURN, KMOD_LALT}, {1.1, false, SDLK_LALT},
          {1.6, true, SDLK_RETURN, 0, true}, {1.7, true, SDLK_RETURN, 0, true}, {1.8, false, SDLK_RETURN}},
         {}},
        {"an Enter of its own a moment later",
         {{1.0, true, SDLK_LALT, KMOD_LALT}, {1.01, true, SDLK_RETURN, KMOD_LALT}, {1.02, false, SDLK_RETURN},
          {1.03, false, SDLK_LALT}, {2.0, true, SDLK_RETURN}},
         {"Enter"}},
        {"Alt+S types no s, and an s a moment later does",
         {{1.0, true, SDLK_s, KMOD_LALT}, {1.0, false, SDLK_s, 0, false, "s"}, {1.5, false, SDLK_s, 0, false, "s"}},
         {"s"}},
        {"AltGr is no chord", {{1.0, true, SDLK_RETURN, KMOD_RALT | KMOD_LCTRL}}, {"Enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AltChords chords;
        EXPECT_EQ(reaching(chords, c.events), c.reaching);
    }
}

TEST(AltChords, FastChordsToggleEachTimeAndLeakNothing)
{
    // Chords 15 ms apart, each with a change of focus as a window manager makes it.
    std::vector<KeyEvent> events;
    for (int i = 0; i < 100; ++i) {
        const double t = 1 + i * 0.015;
        events.push_back({t, true, SDLK_LALT, KMOD_LALT});
        events.push_back({t + 0.002, true, SDLK_RETURN, KMOD_LALT});
        events.push_back({t + 0.004, false, SDLK_RETURN});
        events.push_back({t + 0.004, false, SDLK_LALT});
        events.push_back({t + 0.006, true, SDLK_RETURN});
        events.push_back({t + 0.008, false, SDLK_RETURN});
    }
    AltChords chords;
    int toggles = 0;
    EXPECT_EQ(reaching(chords, events, &toggles), std::vector<std::string>{});
    EXPECT_EQ(toggles, 100);
}

TEST(WindowSize, TheFirstWindowIsTheLargestFourToThreeFit)
{
    EXPECT_EQ(largestFourThree(1366, 728), (WindowSize{968, 726}));
    EXPECT_EQ(largestFourThree(1920, 1040), (WindowSize{1384, 1038}));
    EXPECT_EQ(largestFourThree(1280, 984), (WindowSize{1280, 960}));
    EXPECT_EQ(largestFourThree(100, 50), (WindowSize{160, 120}));
    EXPECT_EQ(withinDisplay({10000, 10000}, {1366, 768}), (WindowSize{1366, 768}));
    EXPECT_EQ(withinDisplay({968, 726}, {1366, 768}), (WindowSize{968, 726}));
}

TEST(WindowNotice, ShowsItsTextInTheCornerAndGrowsWithTheWindow)
{
    const NoticePicture picture = noticePicture("Tempo: Unterricht", 80);
    EXPECT_EQ(picture.width, 17 * 8 + 2 * NoticePicture::padding);
    EXPECT_EQ(picture.height, 16 + 2 * NoticePicture::padding);
    EXPECT_GT(std::count(picture.argb.begin(), picture.argb.end(), 0xFFFFFFFFu), 100);
    // A long path keeps its end, where the file's name is.
    const NoticePicture cut = noticePicture("Gespeichert: ~/" + std::string(200, 'x') + "/tastmod-1.png", 40);
    EXPECT_EQ(cut.width, 40 * 8 + 2 * NoticePicture::padding);
    // "é" and "ü" are in code page 437; "→" is not and shows as "?": the width counts characters.
    EXPECT_EQ(noticePicture("é→ü", 80).width, 3 * 8 + 2 * NoticePicture::padding);

    const NoticePlace small = noticePlace(144, 24, 640, 480);
    EXPECT_EQ(small.factor, 1);
    EXPECT_EQ(small.x + 144, 640 - 8);
    EXPECT_EQ(small.y + 24, 480 - 8);
    const NoticePlace large = noticePlace(144, 24, 1920, 1080);
    EXPECT_EQ(large.factor, 2);
    EXPECT_EQ(large.x + 2 * 144, 1920 - 16);
}

} // namespace
} // namespace tastmod::test
#endif
