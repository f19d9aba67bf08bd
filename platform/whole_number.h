// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rule for a number given by the user (a command-line option, a setting, the browser's
// address): decimal digits only, no sign, no blank, nothing before or after them; leading zeros
// are allowed in any number, and only the value is checked against its range. So "0300",
// "0000000300" and "300" are the same number, "300 " and "+300" none.
#include <optional>
#include <string_view>

namespace tastmod {

// The number `text` writes, when it is from `least` to `most`; else nullopt.
std::optional<int> parseWholeNumber(std::string_view text, int least, int most);

} // namespace tastmod
