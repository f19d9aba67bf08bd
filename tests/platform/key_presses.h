// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key presses as the tables of cases write them: a character, or an extended code (F1, cursor up).
#include "platform/backend.h"

#include <cstdint>

namespace tastmod::test {

inline KeyPress ch(std::uint8_t c) { return {c, 0}; }
inline KeyPress ext(std::uint8_t code) { return {0, code}; }

} // namespace tastmod::test
