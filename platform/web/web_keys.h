// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key mapping of the browser backend: a page's keydown event (its `key` value and modifiers) to
// the program's key codes, the same codes the window backend gives, and whether the page keeps
// the key from the browser (preventDefault). No Emscripten here, so tests can use it.
#include "platform/backend.h"

#include <optional>
#include <string_view>

namespace tastmod {

struct WebModifiers {
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

struct WebKey {
    std::optional<KeyPress> key;   // what the program receives, if anything
    bool claimed = false;          // the browser must not act on it (preventDefault)
};

// `key` is KeyboardEvent.key: the character typed, with the layout and Shift or AltGr applied
// ("a", "A", "ä", "@", "0"), or a key name ("Enter", "F1", "ArrowUp", "Shift", "Dead", ...).
//   characters: code page 437, as the window types them; those it lacks and control codes are
//     dropped; Ctrl+letter gives 1..26; Alt+letter or digit is a browser shortcut and types
//     nothing; Ctrl+Alt is AltGr on Windows and types as usual;
//   Enter 13, Escape 27, Backspace 8, Tab 9; F1..F12, the cursor block, Home, End, PageUp,
//     PageDown, Insert, Delete: character 0 + PC scan code (the keypad with Num Lock off gives
//     these names too).
// Claimed are what the program reads as text, Enter, Escape, Backspace, Tab, the cursor block and
// F1, F2, F12; F3..F11 and every Ctrl or Meta combination still reach the browser as well (F5
// reloads, F11 goes full screen, Ctrl+W closes the tab), and Meta combinations reach only it.
WebKey keyForWebEvent(std::string_view key, WebModifiers modifiers);

} // namespace tastmod
