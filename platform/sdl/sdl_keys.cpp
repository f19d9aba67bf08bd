// SPDX-License-Identifier: GPL-3.0-or-later
// Key mapping of the window backend. Supported: the keys a PC keyboard gives the program
// (characters in code page 437, Enter, Esc, Backspace, Tab, F1..F12, the cursor block and the
// keypad). Not supported: Shift/Ctrl/Alt variants of the extended keys (Shift+F1 is F1),
// Alt+letter codes, and typed characters that code page 437 lacks (€, for one) or that stand
// for control codes there: they are dropped.
#include "platform/sdl/sdl_keys.h"

#include "platform/cp437.h"

#include <SDL_keyboard.h>

#include <array>
#include <type_traits>

namespace tastmod {

static_assert(std::is_same_v<SDL_Keycode, std::int32_t>);

namespace {

struct KeyCode {
    SDL_Keycode keycode;
    KeyPress key;
};

constexpr KeyPress plain(std::uint8_t character) { return {character, 0}; }
constexpr KeyPress extended(std::uint8_t code) { return {0, code}; }

// Keys that mean the same with and without Num Lock.
constexpr std::array<KeyCode, 28> fixedKeys{{
    {SDLK_RETURN, plain(13)},        {SDLK_KP_ENTER, plain(13)},      {SDLK_RETURN2, plain(13)},
    {SDLK_ESCAPE, plain(27)},        {SDLK_BACKSPACE, plain(8)},      {SDLK_TAB, plain(9)},
    {SDLK_F1, extended(scan::F1)},   {SDLK_F2, extended(scan::F2)},   {SDLK_F3, extended(scan::F3)},
    {SDLK_F4, extended(scan::F4)},   {SDLK_F5, extended(scan::F5)},   {SDLK_F6, extended(scan::F6)},
    {SDLK_F7, extended(scan::F7)},   {SDLK_F8, extended(scan::F8)},   {SDLK_F9, extended(scan::F9)},
    {SDLK_F10, extended(scan::F10)}, {SDLK_F11, extended(scan::F11)}, {SDLK_F12, extended(scan::F12)},
    {SDLK_UP, extended(scan::Up)},   {SDLK_DOWN, extended(scan::Down)},
    {SDLK_LEFT, extended(scan::Left)}, {SDLK_RIGHT, extended(scan::Right)},
    {SDLK_HOME, extended(scan::Home)}, {SDLK_END, extended(scan::End)},
    {SDLK_PAGEUP, extended(scan::PgUp)}, {SDLK_PAGEDOWN, extended(scan::PgDn)},
    {SDLK_INSERT, extended(scan::Ins)}, {SDLK_DELETE, extended(scan::Del)},
}};

// The keypad with Num Lock off is the cursor block; with Num Lock on it types digits (text events).
constexpr std::array<KeyCode, 10> keypadKeys{{
    {SDLK_KP_8, extended(scan::Up)},   {SDLK_KP_2, extended(scan::Down)},
    {SDLK_KP_4, extended(scan::Left)}, {SDLK_KP_6, extended(scan::Right)},
    {SDLK_KP_7, extended(scan::Home)}, {SDLK_KP_1, extended(scan::End)},
    {SDLK_KP_9, extended(scan::PgUp)}, {SDLK_KP_3, extended(scan::PgDn)},
    {SDLK_KP_0, extended(scan::Ins)},  {SDLK_KP_PERIOD, extended(scan::Del)},
}};

template <std::size_t N>
std::optional<KeyPress> lookUp(const std::array<KeyCode, N>& table, SDL_Keycode keycode)
{
    for (const auto& row : table)
        if (row.keycode == keycode)
            return row.key;
    return std::nullopt;
}

} // namespace

std::optional<KeyPress> keyForKeyDown(std::int32_t keycode, std::uint16_t modifiers)
{
    if (auto key = lookUp(fixedKeys, keycode))
        return key;
    if (!(modifiers & KMOD_NUM))
        if (auto key = lookUp(keypadKeys, keycode))
            return key;
    // Ctrl+letter types no text; a PC keyboard gives its control code. Ctrl together with Alt is
    // AltGr on some systems and types text instead.
    if ((modifiers & KMOD_CTRL) && !(modifiers & KMOD_ALT) && keycode >= SDLK_a && keycode <= SDLK_z)
        return plain(static_cast<std::uint8_t>(keycode - SDLK_a + 1));
    return std::nullopt;
}

std::vector<KeyPress> keysForText(std::string_view utf8)
{
    std::vector<KeyPress> keys;
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto cp = decodeUtf8(utf8, i);
        if (!cp) {
            ++i;  // skip a malformed byte and go on with the next
            continue;
        }
        // The bytes below 32 are control codes to the program, even where the font shows a
        // glyph for them ("♪" is 13, Enter), so they never come from typed text.
        auto byte = unicodeToCp437(*cp);
        if (byte && *byte >= 32 && *byte != 127)
            keys.push_back(plain(*byte));
    }
    return keys;
}

bool textSuppressed(std::uint16_t modifiers)
{
    return (modifiers & KMOD_LALT) != 0;
}

} // namespace tastmod
