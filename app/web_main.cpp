// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's entry point: the program on the web backend, then a closing screen. The
// page stays open after the program ends; reloading it starts the program again.
#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "app/program.h"
#include "app/sound/page_listening.h"

#include <cstdio>
#include <exception>
#include <string_view>

namespace tastmod {
namespace {

void printCentred(Platform& sys, int row, std::string_view text)
{
    sys.locateText(row, 1 + (80 - static_cast<int>(text.size())) / 2);
    sys.printText(text);
}

void drawClosingScreen(Platform& sys)
{
    // The program's handlers belong to a run that is over.
    for (KeyTrap trap : Keyboard::traps)
        sys.keyTrapOff(trap);
    sys.setScreenMode();
    sys.setColours(15);
    printCentred(sys, 13, "Tastmod ist beendet.");
    sys.setColours(7);
    printCentred(sys, 16, "Neu starten: die Seite neu laden (F5).");
}

int runInPage()
{
    Screen screen;
    WebBackend backend;
    Platform platform(screen, backend);
    Program program(platform);
    backend.setListeningSound(pageListeningSound(program));
    int status = 0;
    try {
        program.programStart();
    } catch (const ProgramExit& e) {
        status = e.status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tastmod: internal error: %s\n", e.what());
        status = 1;
    }
    backend.setListeningSound({});
    drawClosingScreen(platform);
    backend.programEnded(screen);
    return status;
}

} // namespace
} // namespace tastmod

int main()
{
    return tastmod::runInPage();
}
