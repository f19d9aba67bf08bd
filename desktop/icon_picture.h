// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, drawn with its own screen primitives: a keyed carrier under its bit row,
// as on the ASK page, on a white card with a dark frame.
#include "platform/platform.h"

namespace tastmod {

// Draws the icon into the box (0, 0)-(size - 1, size - 1) of the screen; size 16 to 400.
void drawIconPicture(Platform& sys, int size);

} // namespace tastmod
