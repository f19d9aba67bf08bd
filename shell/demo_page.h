// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A demonstration page as the shell and the page framework see it: its record (what the shared
// page procedures need to know about it) and its two procedures, the page itself and the redraw
// that the new-signals key runs.
#include "shell/shared_state.h"

#include <span>
#include <string_view>

namespace tastmod {

// A line of the menu's list of pages: a text-grid row and its text, from column 3.
struct MenuLine {
    int row = 0;
    Text text = std::string_view{};
};

struct PageRecord {
    int menuChoice = 0;                        // the menu key that opens the page, as a number
    std::string_view name;                     // the page's name on the command line (figure)
    Text label = std::string_view{};           // its short name in lists: help, key bar ("QPSK")
    std::span<const MenuLine> menuLines;       // the page in the menu's list, with its key
    KitLine title;                             // in the title bar
    TextKey sheetTitle{};                      // the page in a worksheet's captions
    TextKey sheetRule{};                       // how the carrier is keyed, in one short line
    TextKey upperRightPanel{};                 // what its upper right panel holds, in a caption
    bool phasorsLabel = true;                  // "Zeigerbilder:" in the upper right quadrant
    std::span<const float> extraGridLines;     // base lines besides those of rows A and B
    int signals = 2;                           // the PCM signals typed: 2 (A and B) or 1 (A only)
    std::string_view channelA;                 // the channel letters of the entry
    std::string_view channelB;
    std::span<const KitLine> entryCaptionA;    // drawn by the entry beside row A
    std::span<const KitLine> entryCaptionB;
};

class DemoPage {
public:
    virtual ~DemoPage() = default;
    virtual const PageRecord& record() const = 0;
    // Draws the page, runs the entry and the key loop, and ends at the start of the main menu.
    [[noreturn]] virtual void show() = 0;
    // New random signals and the curves drawn from them; the new-signals key runs it.
    virtual void redrawSignals() = 0;
};

} // namespace tastmod
