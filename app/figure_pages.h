// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a figure shows: a screen of the program (reached by keys on the headless runner, so the
// picture is the program's own to the pixel) in one of the five colour schemes of the
// colour menu's table.
#include "shell/colour_schemes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tastmod {

struct FigurePage {
    std::string name;
    // The keys in the menu that open the screen, and how long it then takes to be complete.
    std::string keys;
    // A demonstration page: sixteen bits are typed, cursor up renews, F12 prepares; its key
    // symbol blinks in halves of 9 ticks until F12 stops it.
    bool demonstration;
    // The signals a demonstration page asks for: A and B, or A alone (eight bits typed).
    int signals = 2;
};

inline constexpr double pageBlinkHalfSeconds = 9 / 18.2065;

// The menu, the demonstration pages of the page registry in menu order, and the two notes screens.
const std::vector<FigurePage>& figurePages();

struct FigureSignals {
    std::string a, b;   // eight '0' and '1' each
};

// "10110010,01101100": two groups of eight bits. nullopt for anything else.
std::optional<FigureSignals> parseFigureSignals(std::string_view text);

// The key script that makes the figure. Without signals, sixteen 0 bits are typed and cursor
// up renews both signals with random bits seeded from the clock, so the start time fixes them.
std::string figureScript(const FigurePage& page, const SchemeEntry& scheme,
                         const std::optional<FigureSignals>& signals, bool prepared);

} // namespace tastmod
