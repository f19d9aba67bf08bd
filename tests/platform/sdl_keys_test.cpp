// SPDX-License-Identifier: GPL-3.0-or-later
// The window's key mapping: SDL key-down and text events to the program's key codes.
#ifdef TASTMOD_HAVE_SDL
#include "platform/sdl/sdl_keys.h"

#include "key_presses.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tastmod::test {
namespace {

// Checks the two ways a key reaches the program: key-down events give control characters and scan
// codes, and text events give characters as code page 437 bytes. A key that types text must give
// nothing on key-down, or it would arrive twice, once from each event. A third check covers the
// modifiers under which text is dropped. The first two run from tables whose row name is printed
// with a failure.
struct KeyDownCase {
    const char* name;
    SDL_Keycode keycode;
    std::uint16_t modifiers;
    // Empty when the key-down itself must give no key.
    std::optional<KeyPress> expected;
};

TEST(SdlKeys, KeyDownGivesControlCharactersAndPcScanCodes)
{
    // The keypad rows turn on Num Lock: with it off, 8 acts as Up (72), with it on the digit is
    // left to the text event. F1 to F10 run from 59 to 68, but F11 and F12 continue at 133, so one
    // offset cannot serve all twelve. Ctrl with a letter gives its place in the alphabet, A as 1
    // and Z as 26, unless Alt is held too.
    const std::vector<KeyDownCase> cases = {
        {"Enter", SDLK_RETURN, KMOD_NONE, ch(13)},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, ch(13)},
        {"Esc", SDLK_ESCAPE, KMOD_NONE, ch(27)},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, ch(8)},
        {"Tab", SDLK_TAB, KMOD_NONE, ch(9)},
        {"F1", SDLK_F1, KMOD_NONE, ext(59)},
        {"F10", SDLK_F10, KMOD_NONE, ext(68)},
        {"F11", SDLK_F11, KMOD_NONE, ext(133)},
        {"F12", SDLK_F12, KMOD_NONE, ext(134)},
        {"Shift+F2 is F2", SDLK_F2, KMOD_LSHIFT, ext(60)},
        {"Up", SDLK_UP, KMOD_NONE, ext(72)},
        {"Down", SDLK_DOWN, KMOD_NONE, ext(80)},
        {"Left", SDLK_LEFT, KMOD_NONE, ext(75)},
        {"Right", SDLK_RIGHT, KMOD_NONE, ext(77)},
        {"Home", SDLK_HOME, KMOD_NONE, ext(71)},
        {"End", SDLK_END, KMOD_NONE, ext(79)},
        {"PgUp", SDLK_PAGEUP, KMOD_NONE, ext(73)},
        {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, ext(81)},
        {"Ins", SDLK_INSERT, KMOD_NONE, ext(82)},
        {"Del", SDLK_DELETE, KMOD_NONE, ext(83)},
        {"keypad 8, Num Lock off", SDLK_KP_8, KMOD_NONE, ext(72)},
        {"keypad 3, Num Lock off", SDLK_KP_3, KMOD_NONE, ext(81)},
        {"keypad point, Num Lock off", SDLK_KP_PERIOD, KMOD_NONE, ext(83)},
        {"keypad 8, Num Lock on: text", SDLK_KP_8, KMOD_NUM, std::nullopt},
        {"keypad 5, Num Lock off", SDLK_KP_5, KMOD_NONE, std::nullopt},
        {"letter: text", SDLK_a, KMOD_NONE, std::nullopt},
        {"digit: text", SDLK_1, KMOD_NONE, std::nullopt},
        {"space: text", SDLK_SPACE, KMOD_NONE, std::nullopt},
        {"Ctrl+A", SDLK_a, KMOD_LCTRL, ch(1)},
        {"Ctrl+Z", SDLK_z, KMOD_RCTRL, ch(26)},
        {"Ctrl+Alt+Q is AltGr: text", SDLK_q, KMOD_LCTRL | KMOD_RALT, std::nullopt},
        {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
        {"Print", SDLK_PRINTSCREEN, KMOD_NONE, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyForKeyDown(c.keycode, c.modifiers), c.expected) << c.name;
}

struct TextCase {
    const char* name;
    const char* utf8;
    // The bytes in typing order, one for each character that is kept.
    std::vector<std::uint8_t> expected;
};

TEST(SdlKeys, TextTypesCodePage437AndDropsWhatIsNoCharacterThere)
{
    // A character without a byte is left out and the rest still arrives: the euro sign goes, the
    // "a" after it stays. The last row splits its literal because "b" is a hex digit and would
    // otherwise be read as part of the escape.
    const std::vector<TextCase> cases = {
        {"German letters", "äöüÄÖÜß", {132, 148, 129, 142, 153, 154, 225}},
        {"ASCII", "a Z?", {'a', ' ', 'Z', '?'}},
        {"AltGr characters", "@\\{~", {'@', '\\', '{', '~'}},
        {"no byte in code page 437", "€a", {'a'}},
        {"glyphs of control codes", "♪←⌂", {}},
        {"malformed byte skipped", "\xff" "b", {'b'}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> typed;
        for (const KeyPress& k : keysForText(c.utf8)) {
            // Text must come as plain characters, without a scan code.
            EXPECT_EQ(k.scan, 0) << c.name;
            typed.push_back(k.character);
        }
        // Comparing the whole list catches a lost, an added and a misplaced character alike.
        EXPECT_EQ(typed, c.expected) << c.name;
    }
}

TEST(SdlKeys, LeftAltDropsTextRightAltTypes)
{
    EXPECT_TRUE(textSuppressed(KMOD_LALT));
    // A further modifier does not lift the effect of the left Alt.
    EXPECT_TRUE(textSuppressed(KMOD_LALT | KMOD_LSHIFT));
    // The right Alt is AltGr on many layouts and is needed to type characters such as "@" and "{".
    EXPECT_FALSE(textSuppressed(KMOD_RALT));
    EXPECT_FALSE(textSuppressed(KMOD_LSHIFT | KMOD_NUM));
}

} // namespace
} // namespace tastmod::test
#endif
