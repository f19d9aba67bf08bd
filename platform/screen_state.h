// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screen shows, in words rather than pixels: the program tells it whenever it changes
// (never on a blink), so a backend can describe the screen to those who cannot see it and offer
// the keys that matter now (the browser page's description and key bar). Headless and the
// window ignore it.
#include <string>

namespace tastmod {

struct ScreenState {
    enum class Kind { Starting, Menu, ColourMenu, ExitQuestion, Notes, BitAsked, PageFinished };
    Kind kind = Kind::Starting;
    std::string page;     // on a page: its name on the command line (ask, ..., qpsk)
    char signal = 0;      // BitAsked: the PCM signal asked for, 'A' or 'B'
    int bit = 0;          // BitAsked: which of its bits, from 1
    std::string bitsA;    // PageFinished: the PCM signals as 0 and 1
    std::string bitsB;

    friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

} // namespace tastmod
