// F12: readies a page for a screenshot. The key hints of the bottom bar give way to the product
// line, a short tune confirms, and the screen stays as it is until a key arrives. That key stays
// in the buffer for the wait that F12 interrupted.
#include "shell/shell.h"

namespace tastmod {

using enum ColourRole;

void Shell::onPrintKey()
{
    sys.fillBox(1, 464, 553, 478, s.colour(colBackground));
    drawProductLine();
    printTune();
    while (!sys.keyWaiting()) {
    }
}

} // namespace tastmod
