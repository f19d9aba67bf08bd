// Page 3 (QPSK) is not built yet: choosing it goes straight back to the menu.
#include "shell/program.h"

namespace tastmod {

void Program::showQpskPage() { goToMenu(); }
void Program::redrawQpskSignals() {}

} // namespace tastmod
