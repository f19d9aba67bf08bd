// SPDX-License-Identifier: GPL-3.0-or-later
// F12: readies a page for a screenshot. The key hints of the bottom bar give way to the product
// line, a short tune confirms, and the screen stays as it is until a key arrives. That key stays
// in the buffer for the wait that F12 interrupted.
#include "shell/screen_layout.h"
#include "shell/shell.h"

namespace tastmod {

using enum ColourRole;

void Shell::onPrintKey()
{
    layout::fill(sys, layout::printKeyField, s.colour(colBackground));
    drawProductLine(s.colour(colSignalA));
    printTune();
    while (!sys.keyWaiting()) {
    }
}

} // namespace tastmod
