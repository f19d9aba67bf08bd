// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from the command line or a script, made safe to show in a one-line message: in single
// quotes, control characters, terminal escape sequences, bidirectional and other invisible format
// characters and malformed UTF-8 shown escaped (\n, \x1b, \u202e, \U000e0041, \xff), and a long
// text cut to a readable length with its size.
#include <cstddef>
#include <string>
#include <string_view>

namespace tastmod {

// At most this many characters of a text are shown before it is cut.
inline constexpr std::size_t quotedTextMaxShown = 60;

// 'text' as above; a cut text reads 'first characters...' (N bytes).
std::string quotedText(std::string_view text, std::size_t maxShown = quotedTextMaxShown);

} // namespace tastmod
