// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace chosen in the page (its address or its control, see pace_control.js), for the browser
// backend. Built with Emscripten only.
#include "platform/pace.h"

#include <optional>

namespace tastmod {

// The page's pace when it has changed since `generation` (which is then brought up to date);
// nothing otherwise, and nothing for a pace the program does not know.
std::optional<Pace> paceChosenInPage(int& generation);

} // namespace tastmod
