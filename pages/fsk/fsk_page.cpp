// Page 2 (FSK) is not built yet: choosing it goes straight back to the menu.
#include "shell/program.h"

namespace tastmod {

void Program::showFskPage() { goToMenu(); }
void Program::redrawFskSignals() {}

} // namespace tastmod
