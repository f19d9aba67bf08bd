// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finished screen still blinks its mark (the key symbol of a page, the menu's prompt). A figure
// is taken at a few moments of the blink, and the moment that shows the mark is kept: where two
// moments differ, the mark is drawn in the one whose differing pixels stand out against their
// unchanged neighbours, and erased in the one where they match them.
#include "platform/screen.h"

namespace tastmod {

// How much of what differs between a and b stands out in a: pairs of a differing pixel and an
// unchanged neighbour (left, right, above, below) whose colours differ in a.
long blinkContrast(const Screen& a, const Screen& b);

// True when `candidate` shows the blinking mark and `shown` does not, so it makes the better figure.
bool showsMoreOfTheBlink(const Screen& candidate, const Screen& shown);

} // namespace tastmod
