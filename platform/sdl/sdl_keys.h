// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key mapping of the window backend: SDL key-down and text events to the program's key codes.
// Printable characters come from text events only (in code page 437), everything else from
// key-down events only, so no key reaches the program twice. The header needs no SDL include:
// keycodes and modifier masks are passed as SDL defines them (SDL_Keycode, SDL_Keymod).
#include "platform/backend.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tastmod {

// The key press a key-down event stands for, or nothing when the key types text (letters, digits,
// the keypad with Num Lock on) or means nothing to the program (modifiers, Print, Pause, ...).
//   Enter and keypad Enter 13, Esc 27, Backspace 8, Tab 9, Ctrl+letter 1..26;
//   F1..F12, cursor keys, Home, End, PgUp, PgDn, Ins, Del: character 0 + PC scan code, also from
//   the keypad with Num Lock off.
// Alt+Enter is not mapped here; the window takes it for the full-screen toggle.
std::optional<KeyPress> keyForKeyDown(std::int32_t keycode, std::uint16_t modifiers);

// The key presses a text event types: one per character that code page 437 has. Characters
// without a byte, and those whose byte is a control code (below 32, 127), are dropped.
std::vector<KeyPress> keysForText(std::string_view utf8);

// Whether text typed with these modifiers is dropped: left Alt held makes Alt+letter shortcuts,
// not text. Right Alt is AltGr on German keyboards (@, \, {, ~) and types as usual.
bool textSuppressed(std::uint16_t modifiers);

} // namespace tastmod
