// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program shell: start-up and the main menu loop, the colour schemes and the colour menu, the
// menu screen, the notes screens and the print key, the exit question and the tunes. It hands
// control to the demonstration pages, which all end at the start of the main menu.
#include "shell/demo_page.h"
#include "shell/shared_state.h"
#include "shell/shell_services.h"

#include <array>
#include <span>
#include <string>

namespace tastmod {

class Shell final : public ShellServices {
public:
    Shell(SharedState& state, std::span<DemoPage* const> pages) : s(state), sys(state.sys), pages_(pages) {}

    [[noreturn]] void programStart();   // startUp(), then the menu, to the end of the run
    void startUp();                      // everything programStart does before the first enterMenu

    // What the pages take from the shell.
    void drawScreenFrame() override;
    void onPrintKey() override;

private:
    // --- Main loop ----------------------------------------------------------------------------
    void enterMenu();
    void menuLoop();
    // The page that a menu choice opens, or none.
    DemoPage* pageFor(int menuChoice) const;

    // --- Colour menu --------------------------------------------------------------------------
    [[noreturn]] void colourMenu();

    // --- Menu screen --------------------------------------------------------------------------
    void drawMenuScreen();
    // The product line of the bottom bar in its working colour: the foreground on the menu
    // screen, signal A's colour when the print key shows it on a page.
    void drawProductLine(int colProductLine);

    // --- Information screens ------------------------------------------------------------------
    void showGeneralNotes();
    void showPrintNotes();
    void closeNotesScreen();              // closing line, wait for any key, lower box cleared

    // --- Exit and tunes -----------------------------------------------------------------------
    [[noreturn]] void exitQuestion();
    void fillNoteTable();
    void printTune();
    void exitQuestionTune();
    void farewellTune();
    void playNote(int index, int ticks);

    // One cycle of the blinking "?" and "¿" at (x, y) of the lower box: reads a key first, then
    // shows each mark for 0.2 s and erases it. Returns the key read (empty if none).
    std::string blinkQuestionMarks(int x, int y, int colFirst, int colSecond);

    SharedState& s;
    Platform& sys;
    std::span<DemoPage* const> pages_;
    std::array<float, 15> noteTable{};   // the tunes' frequencies, indices 1 to 14
};

} // namespace tastmod
