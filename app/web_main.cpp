// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's entry point: the program on the web backend, then a closing screen. The
// page stays open after the program ends; reloading it starts the program again.
#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_page_values.h"
#include "app/figure_panels.h"
#include "app/program.h"
#include "app/sound/page_listening.h"
#include "shell/colour_schemes.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace tastmod {
namespace {

void printCentred(Platform& sys, int row, std::string_view text)
{
    sys.locateText(row, 1 + (80 - static_cast<int>(text.size())) / 2);
    sys.printText(text);
}

// The scheme the page asks for (its address or its settings) by its name on the command line:
// the run starts in it; the page hears whether it was taken, and each later choice of the colour
// menu, which it remembers.
void takeSchemeFromPage(Backend& backend)
{
    const std::optional<std::string> asked = pageValue("scheme");
    if (asked && asked->empty())
        return;
    const SchemeEntry* found = asked ? schemeNamed(*asked) : nullptr;
    if (found)
        backend.startScheme() = found->name;
    pageAnswer("schemeTaken", found != nullptr, found ? found->name : startScheme.name);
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
    // Saved as `figure --scale 4` writes it: the screen printed 16 cm wide.
    constexpr int savedScale = 4;
    backend.offerSaving(savedScale, static_cast<int>(std::lround(Screen::width * savedScale / printedScreenWidthMetres)));
    Platform platform(screen, backend);
    Program program(platform);
    takeSchemeFromPage(backend);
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
