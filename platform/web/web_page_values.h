// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Values the page asks the program for (the pace, the colour scheme: from its address, its
// controls or its settings), read from the page's interface object, and the program's answers.
// The program checks every value with its own reader. Built with Emscripten only.
#include <optional>
#include <string>
#include <string_view>

namespace tastmod {

// The text of the interface's field `field` ("" when there is none), or nothing when it cannot
// be a value of the program's (longer than 64 characters, a NUL or a character outside ASCII).
std::optional<std::string> pageValue(const char* field);
// Calls the interface's function `name` with a verdict and the value now in use.
void pageAnswer(const char* name, bool accepted, std::string_view value);

} // namespace tastmod
