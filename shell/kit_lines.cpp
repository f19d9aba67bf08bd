// SPDX-License-Identifier: GPL-3.0-or-later
// Tables of kit texts, drawn in order with the colours their roles hold at the moment of drawing.
#include "shell/shared_state.h"

namespace tastmod {

void SharedState::drawKitLines(std::span<const KitLine> lines)
{
    for (const KitLine& line : lines)
        sys.kitTextAt(line.x, line.y, colour(line.colour), line.font, line.spacing, text(line.text));
}

} // namespace tastmod
