// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The framed panels of a demonstration page, for a figure of one panel: the screen frame and the
// two dividers (x 0, 457, 639; y 16, 205, 463) cut the page into four, and a panel is cropped
// exactly at its frame lines, the lines included, so neighbouring panels share their border.
#include "platform/geometry.h"

#include <array>
#include <string_view>

namespace tastmod {

struct FigurePanel {
    std::string_view name;
    Rect area;   // in screen pixels
};

inline constexpr std::array<FigurePanel, 4> figurePanels{{
    {"circuit", {0, 16, 458, 190}},        // the block circuits, upper left
    {"phasors", {457, 16, 183, 190}},      // the phasor diagrams, on the FSK page its V.23 table
    {"oscillograms", {0, 205, 458, 259}},  // bit rows and curves, lower left
    {"notes", {457, 205, 183, 259}},       // the explanations, lower right
}};

// The whole screen prints 16 cm wide unless a resolution is asked for: 4000 pixels a metre at
// scale 1. A panel keeps the density of the screen it was cut from.
inline constexpr double printedScreenWidthMetres = 0.16;

} // namespace tastmod
