// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the main menu loop. Every screen comes back to enterMenu by throwing MenuJump
// (goToMenu), which unwinds to the loop in programStart; nothing ever returns to its caller.
#include "platform/fonts/fonts.h"
#include "shell/shell.h"

namespace tastmod {

void Shell::startUp()
{
    fillNoteTable();
    s.scheme = startScheme.roles;
    // Unless the scheme is chosen at the start (tastmod --scheme, or the one kept from last time).
    if (const SchemeEntry* chosen = schemeNamed(sys.backend().startScheme()))
        s.scheme = chosen->roles;
    sys.kitInit();
    sys.kitDefineFont(KitFont::symbols, kitFont31());
    sys.kitDefineFont(KitFont::small, kitFont32());
    sys.kitDefineFont(KitFont::letters, kitFont35());
    // F12 is armed for the whole run; its handler comes with the first page's key loop.
    sys.keyTrapOn(KeyTrap::F12);
    sys.setScreenMode();
}

void Shell::programStart()
{
    startUp();
    for (;;) {
        try {
            enterMenu();
        } catch (const MenuJump&) {
        }
    }
}

void Shell::enterMenu()
{
    sys.keyTrapOn(KeyTrap::F1);
    sys.keyTrapOn(KeyTrap::F2);
    sys.clearScreen();
    drawMenuScreen();
    sys.setKeyTrapHandler(KeyTrap::F1, [this] { showGeneralNotes(); });
    sys.setKeyTrapHandler(KeyTrap::F2, [this] { showPrintNotes(); });
    sys.locateText(9, 61);
    sys.printText(s.text(TextKey::menuSelection));
    sys.tellScreenState({ScreenState::Kind::Menu, {}, 0, 0, {}, {}});
    menuLoop();
}

void Shell::menuLoop()
{
    // One cycle takes 0.4 s: the key read at its start is acted on at its end, while the prompt
    // has blinked "?" and "¿" once each.
    for (;;) {
        const std::string key = sys.readKey();
        sys.waitSeconds(0.2);
        sys.locateText(9, 71);
        sys.printText("?");
        sys.waitSeconds(0.2);
        sys.locateText(9, 71);
        sys.printText("¿"_cp);
        if (key.empty())
            continue;
        if (key == "f" || key == "F")
            colourMenu();
        const int menuChoice = static_cast<int>(textToNumber(key));
        if (key == "\x0d" || menuChoice == 0)
            exitQuestion();
        // "4" to "9" name no page: the menu goes on blinking with F1 and F2 still armed.
        DemoPage* page = pageFor(menuChoice);
        if (!page)
            continue;
        sys.keyTrapOff(KeyTrap::F1);
        sys.keyTrapOff(KeyTrap::F2);
        page->show();
    }
}

DemoPage* Shell::pageFor(int menuChoice) const
{
    for (DemoPage* page : pages_)
        if (page->record().menuChoice == menuChoice)
            return page;
    return nullptr;
}

} // namespace tastmod
