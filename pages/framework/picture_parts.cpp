// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages' pictures share: the terminals of the circuits, and the captions of bit rows A
// and B in the right panel, level with their rows, which the ASK and the FSK page both show.
#include "pages/framework/page_framework.h"

namespace tastmod {

using enum ColourRole;

namespace {

constexpr KitLine captionA{460, 236, colSignalA, KitFont::small, 1, TextKey::captionPcmA};
constexpr KitLine captionB{460, 310, colSignalB, KitFont::small, 1, TextKey::captionPcmB};

} // namespace

void PageFramework::drawTerminals(std::span<const Terminal> terminals)
{
    for (const Terminal& t : terminals)
        sys.drawCircle(t.x, t.y, 2, s.colour(colDiagram));
}

void PageFramework::captionPcmA() { s.drawKitLine(captionA); }
void PageFramework::captionPcmB()
{
    if (page().signals == 2)
        s.drawKitLine(captionB);
}

} // namespace tastmod
