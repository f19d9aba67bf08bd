// Start-up and the main menu loop. Every screen comes back to enterMenu by throwing MenuJump
// (goToMenu), which unwinds to the loop in programStart; nothing ever returns to its caller.
#include "platform/fonts/fonts.h"
#include "shell/program.h"

namespace tastmod {

void Program::startUp()
{
    fillNoteTable();
    pi = 3.1415927f;
    schemeWhiteBackground();
    sys.kitInit();
    sys.kitDefineFont(31, kitFont31());
    sys.kitDefineFont(32, kitFont32());
    sys.kitDefineFont(35, kitFont35());
    // F12 is armed for the whole run; its handler comes with the first page's key loop.
    sys.keyTrapOn(31);
    sys.setScreenMode();
}

void Program::programStart()
{
    startUp();
    for (;;) {
        try {
            enterMenu();
        } catch (const MenuJump&) {
        }
    }
}

void Program::enterMenu()
{
    sys.keyTrapOn(1);
    sys.keyTrapOn(2);
    sys.clearScreen();
    menuKey.clear();
    drawMenuScreen();
    sys.setKeyTrapHandler(1, [this] { showGeneralNotes(); });
    sys.setKeyTrapHandler(2, [this] { showPrintNotes(); });
    sys.locateText(9, 61);
    sys.printText("Auswahl:");
    menuLoop();
}

void Program::menuLoop()
{
    // One cycle takes 0.4 s: the key read at its start is acted on at its end, while the prompt
    // has blinked "?" and "¿" once each.
    for (;;) {
        menuKey = sys.readKey();
        sys.waitSeconds(0.2);
        sys.locateText(9, 71);
        sys.printText("?");
        sys.waitSeconds(0.2);
        sys.locateText(9, 71);
        sys.printText("¿"_cp);
        if (menuKey.empty())
            continue;
        if (menuKey == "f" || menuKey == "F")
            colourMenu();
        menuChoice = static_cast<float>(textToNumber(menuKey));
        if (menuKey == "\x0d" || menuChoice == 0)
            exitQuestion();
        // "4" to "9" name no page: the menu goes on blinking with F1 and F2 still armed.
        if (menuChoice != 1 && menuChoice != 2 && menuChoice != 3)
            continue;
        sys.keyTrapOff(1);
        sys.keyTrapOff(2);
        if (menuChoice == 1)
            showAskPage();
        if (menuChoice == 2)
            showFskPage();
        showQpskPage();
    }
}

} // namespace tastmod
