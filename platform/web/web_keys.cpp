// SPDX-License-Identifier: GPL-3.0-or-later
// Key mapping of the browser backend. Supported: what KeyboardEvent.key reports for a PC or Mac
// keyboard in any layout (the browser applies the layout, so German letters, "ß" and AltGr
// characters arrive as typed). Not supported: dead-key composition beyond what the browser does
// itself ("Dead" is dropped), Shift/Ctrl/Alt variants of the extended keys (Shift+F1 is F1), and
// characters that code page 437 lacks (€, for one).
#include "platform/web/web_keys.h"

#include "platform/cp437.h"

#include <array>

namespace tastmod {
namespace {

struct NamedKey {
    std::string_view name;
    KeyPress key;
    bool claimed;
};

constexpr KeyPress plain(std::uint8_t character) { return {character, 0}; }
constexpr KeyPress extended(std::uint8_t code) { return {0, code}; }

constexpr std::array<NamedKey, 26> namedKeys{{
    {"Enter", plain(13), true},         {"Escape", plain(27), true},
    {"Backspace", plain(8), true},      {"Tab", plain(9), true},
    {"F1", extended(scan::F1), true},   {"F2", extended(scan::F2), true},
    {"F3", extended(scan::F3), false},  {"F4", extended(scan::F4), false},
    {"F5", extended(scan::F5), false},  {"F6", extended(scan::F6), false},
    {"F7", extended(scan::F7), false},  {"F8", extended(scan::F8), false},
    {"F9", extended(scan::F9), false},  {"F10", extended(scan::F10), false},
    {"F11", extended(scan::F11), false}, {"F12", extended(scan::F12), true},
    {"ArrowUp", extended(scan::Up), true},     {"ArrowDown", extended(scan::Down), true},
    {"ArrowLeft", extended(scan::Left), true}, {"ArrowRight", extended(scan::Right), true},
    {"Home", extended(scan::Home), true},      {"End", extended(scan::End), true},
    {"PageUp", extended(scan::PgUp), true},    {"PageDown", extended(scan::PgDn), true},
    {"Insert", extended(scan::Ins), true},     {"Delete", extended(scan::Del), true},
}};

bool isAsciiLetterOrDigit(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

WebKey keyForWebEvent(std::string_view key, WebModifiers modifiers)
{
    if (modifiers.meta)
        return {};
    for (const NamedKey& row : namedKeys)
        if (row.name == key)
            return {row.key, row.claimed && !modifiers.ctrl};

    // A character is one code point; anything longer is the name of a key the program has no use for.
    std::size_t at = 0;
    const auto cp = decodeUtf8(key, at);
    if (!cp || at != key.size())
        return {};
    const bool altGr = modifiers.ctrl && modifiers.alt;
    if (modifiers.ctrl && !altGr) {
        // Ctrl+letter types no text; a PC keyboard gives its control code.
        char32_t c = *cp | 0x20;
        if (c >= 'a' && c <= 'z')
            return {plain(static_cast<std::uint8_t>(c - 'a' + 1)), false};
        return {};
    }
    // Alt with a letter or digit is a menu shortcut of the browser. With the Mac's Option key the
    // browser reports the character Option typed ("@" on a German Mac), which passes.
    if (modifiers.alt && !altGr && isAsciiLetterOrDigit(*cp))
        return {};
    // The bytes below 32 are control codes to the program, even where the font shows a glyph for
    // them, so they never come from typed text.
    const auto byte = unicodeToCp437(*cp);
    if (!byte || *byte < 32 || *byte == 127)
        return {};
    return {plain(*byte), true};
}

} // namespace tastmod
