// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title of a worksheet: one line of well-formed UTF-8 text that can be printed, checked before
// any work is done.
#include <string>
#include <string_view>

namespace tastmod {

inline constexpr std::size_t mostTitleBytes = 200;

// Empty when `title` can head a sheet; otherwise why not, in a few words ("it holds the control
// character U+0085"): too long, not UTF-8 (an overlong form, a surrogate, past U+10FFFF), a
// non-character, a control or a tag character (the first is named).
std::string titleFault(std::string_view title);

} // namespace tastmod
