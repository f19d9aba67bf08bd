// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's entry point: the program on the web backend, then a closing screen. The
// page stays open after the program ends; reloading it starts the program again.
#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_page_values.h"
#include "app/figure_panels.h"
#include "app/program.h"
#include "app/sound/page_listening.h"
#include "language/texts.h"
#include "shell/colour_schemes.h"

#include <algorithm>
#include <array>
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
// the page has checked it already, so anything else is German.
const Language& languageFromPage()
{
    const std::optional<std::string> asked = pageValue("lang");
    const Language* found = asked ? languageNamed(*asked) : nullptr;
    return found ? *found : defaultLanguage;
}

// The closing screen's two lines in each language.
struct ClosingWords {
    std::string_view lang;
    std::string_view ended;
    std::string_view restart;
};

constexpr std::array<ClosingWords, 2> closingWords{{
    {"de", "Tastmod ist beendet.", "Neu starten: die Seite neu laden (F5)."},
    {"en", "Tastmod has ended.", "Restart: reload the page (F5)."},
}};

constexpr const ClosingWords* closingWordsOf(std::string_view lang)
{
    for (const ClosingWords& words : closingWords)
        if (words.lang == lang)
            return &words;
    return nullptr;
}

static_assert(std::all_of(languages.begin(), languages.end(),
                          [](const Language& l) { return closingWordsOf(l.name) != nullptr; }),
              "every language has its closing words");

void drawClosingScreen(Platform& sys, const Language& language)
{
    const ClosingWords& words = *closingWordsOf(language.name);
    // The program's handlers belong to a run that is over.
    for (KeyTrap trap : Keyboard::traps)
        sys.keyTrapOff(trap);
    sys.setScreenMode();
    sys.setColours(15);
    printCentred(sys, 13, words.ended);
    sys.setColours(7);
    printCentred(sys, 16, words.restart);
}

int runInPage()
{
    Screen screen;
    WebBackend backend;
    // Saved as `figure --scale 4` writes it: the screen printed 16 cm wide.
    constexpr int savedScale = 4;
    backend.offerSaving(savedScale, static_cast<int>(std::lround(Screen::width * savedScale / printedScreenWidthMetres)));
    Platform platform(screen, backend);
    const Language& language = languageFromPage();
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
    drawClosingScreen(platform, language);
    backend.programEnded(screen);
    return status;
}

} // namespace
} // namespace tastmod

int main()
{
    return tastmod::runInPage();
}
