// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's entry point: the program on the web backend, then a closing screen. The
// page stays open after the program ends; reloading it starts the program again. The page may
// hand the program "--lang en" as its arguments for the English screens.
#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_page_values.h"
#include "app/figure_panels.h"
#include "app/program.h"
#include "app/sound/page_listening.h"
#include "language/texts.h"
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

// The language the page asks for (its address, its control or its settings) by its --lang name;
// the page has checked it already. Without one, the language of the program's arguments.
const Language& languageFromPage(const Language& fromArguments)
{
    const std::optional<std::string> asked = pageValue("lang");
    const Language* found = asked ? languageNamed(*asked) : nullptr;
    return found ? *found : fromArguments;
}

void drawClosingScreen(Platform& sys, const SharedState& state)
{
    // The program's handlers belong to a run that is over.
    for (KeyTrap trap : Keyboard::traps)
        sys.keyTrapOff(trap);
    sys.setScreenMode();
    sys.setColours(15);
    printCentred(sys, 13, state.text(TextKey::webProgramEnded));
    sys.setColours(7);
    printCentred(sys, 16, state.text(TextKey::webStartAgain));
}

// The language the page asks for by its arguments ("--lang en"); German unless one is named.
const Language& pageLanguage(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--lang")
            if (const Language* language = languageNamed(argv[i + 1]))
                return *language;
    return defaultLanguage;
}

int runInPage(const Language& fromArguments)
{
    Screen screen;
    WebBackend backend;
    // Saved as `figure --scale 4` writes it: the screen printed 16 cm wide.
    constexpr int savedScale = 4;
    backend.offerSaving(savedScale, static_cast<int>(std::lround(Screen::width * savedScale / printedScreenWidthMetres)));
    Platform platform(screen, backend);
    const Language& language = languageFromPage(fromArguments);
    Program program(platform, language);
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
    drawClosingScreen(platform, program);
    backend.programEnded(screen);
    return status;
}

} // namespace
} // namespace tastmod

int main(int argc, char** argv)
{
    return tastmod::runInPage(tastmod::pageLanguage(argc, argv));
}
