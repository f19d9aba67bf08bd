// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's key mapping: KeyboardEvent.key and modifiers to the program's key codes, and which
// keys the page keeps from the browser.
#include "platform/web/web_keys.h"

#include "key_presses.h"
#include "platform/cp437.h"
#ifdef TASTMOD_HAVE_SDL
#include "platform/sdl/sdl_keys.h"
#endif

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

// Feeds browser key names and modifiers to keyForWebEvent and checks two separate answers: the key
// press the program gets, and whether the page claims the key from the browser. The first test
// walks a hand-written table of named keys, typed characters and keys that give nothing. Where SDL
// is built in, a second test takes the window's keysForText as the measure and demands the same
// key press for nearly two thousand single characters without modifiers.
constexpr WebModifiers none{};
constexpr WebModifiers ctrl{true, false, false};
constexpr WebModifiers alt{false, true, false};
// AltGr counts as Ctrl and Alt together, so with both set a character is still typed text: "@"
// gives '@' and is claimed, while "a" with Ctrl alone gives code 1 and is left to the browser.
constexpr WebModifiers altGr{true, true, false};
constexpr WebModifiers meta{false, false, true};

// The two results are independent: F3 gives a key press and yet is not claimed. An empty expected
// value means that the event gives the program no key press.
struct WebKeyCase {
    const char* key;
    WebModifiers modifiers;
    std::optional<KeyPress> expected;
    bool claimed;
};

TEST(WebKeys, EventKeysGiveTheWindowsCodesAndTheProgramsKeysAreKeptFromTheBrowser)
{
    // Ctrl with a letter gives its place in the alphabet in either case, "a" 1 and "Z" 26. "♪"
    // must give nothing although code page 437 draws it at code 13, because that code is Enter
    // here.
    const std::vector<WebKeyCase> cases = {
        {"Enter", none, ch(13), true},
        {"Escape", none, ch(27), true},
        {"Backspace", none, ch(8), true},
        {"Tab", none, ch(9), true},
        {"F1", none, ext(59), true},
        {"F2", none, ext(60), true},
        {"F12", none, ext(134), true},
        {"ArrowUp", none, ext(72), true},
        {"ArrowDown", none, ext(80), true},
        {"ArrowLeft", none, ext(75), true},
        {"ArrowRight", none, ext(77), true},
        {"Home", none, ext(71), true},
        {"End", none, ext(79), true},
        {"PageUp", none, ext(73), true},
        {"PageDown", none, ext(81), true},
        {"Insert", none, ext(82), true},
        {"Delete", none, ext(83), true},
        // Keys the program does not use keep their browser meaning as well (F5 reloads).
        {"F3", none, ext(61), false},
        {"F5", none, ext(63), false},
        {"F10", none, ext(68), false},
        {"F11", none, ext(133), false},
        {"0", none, ch('0'), true},
        {"1", none, ch('1'), true},
        {"f", none, ch('f'), true},
        {"J", none, ch('J'), true},
        {" ", none, ch(' '), true},
        {"ä", none, ch(132), true},
        {"Ü", none, ch(154), true},
        {"ß", none, ch(225), true},
        {"@", altGr, ch('@'), true},
        {"{", altGr, ch('{'), true},
        {"a", ctrl, ch(1), false},
        {"Z", ctrl, ch(26), false},
        {"4", ctrl, std::nullopt, false},
        {"F1", ctrl, ext(59), false},
        {"l", alt, std::nullopt, false},
        {"7", alt, std::nullopt, false},
        {"@", alt, ch('@'), true},   // Option+L on a German Mac
        {"r", meta, std::nullopt, false},
        {"F1", meta, std::nullopt, false},
        {"Shift", none, std::nullopt, false},
        {"AltGraph", none, std::nullopt, false},
        {"Dead", none, std::nullopt, false},
        {"Unidentified", none, std::nullopt, false},
        {"€", none, std::nullopt, false},
        {"♪", none, std::nullopt, false},
        {"", none, std::nullopt, false},
    };
    for (const WebKeyCase& c : cases) {
        const WebKey got = keyForWebEvent(c.key, c.modifiers);
        const auto& m = c.modifiers;
        EXPECT_EQ(got.key, c.expected) << c.key << " ctrl " << m.ctrl << " alt " << m.alt << " meta " << m.meta;
        EXPECT_EQ(got.claimed, c.claimed) << c.key << " ctrl " << m.ctrl << " alt " << m.alt << " meta " << m.meta;
    }
}

#ifdef TASTMOD_HAVE_SDL
// Encodes by hand in one to three bytes, so cp must stay below 0x10000. U+00E4 takes the middle
// branch: 0xC0 | 3 and 0x80 | 0x24 give C3 A4.
std::string utf8(char32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

TEST(WebKeys, EveryTypedCharacterGivesWhatTheWindowTypes)
{
    // Latin-1, Greek and the box-drawing block hold all of code page 437 that can be typed, and
    // much that it lacks.
    std::vector<char32_t> characters;
    for (char32_t cp = 0x20; cp <= 0x2FF; ++cp)
        characters.push_back(cp);
    for (char32_t cp = 0x390; cp <= 0x3C9; ++cp)
        characters.push_back(cp);
    for (char32_t cp = 0x2190; cp <= 0x25FF; ++cp)
        characters.push_back(cp);
    int typed = 0;
    for (char32_t cp : characters) {
        const std::string text = utf8(cp);
        const auto window = keysForText(text);
        const WebKey web = keyForWebEvent(text, none);
        // Only window[0] is compared below, so a second key press for one character would
        // otherwise go unnoticed.
        ASSERT_LE(window.size(), 1u);
        EXPECT_EQ(web.key, window.empty() ? std::nullopt : std::optional<KeyPress>(window[0])) << text;
        typed += web.key ? 1 : 0;
    }
    // Two mappings that both gave nothing would agree on every character, so a minimum of typed
    // ones is required.
    EXPECT_GT(typed, 200);
}
#endif

} // namespace
} // namespace tastmod::test
