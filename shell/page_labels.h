// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen texts that name every page (the menu's title, the general notes) hold "{pages}"
// where the pages' labels stand, in the order of the menu: "ASK - ... - QPSK".
#include "shell/demo_page.h"
#include "shell/shared_state.h"

#include <span>
#include <string>
#include <string_view>

namespace tastmod {

std::string withPageLabels(const SharedState& state, std::string_view text, std::span<DemoPage* const> pages);

} // namespace tastmod
