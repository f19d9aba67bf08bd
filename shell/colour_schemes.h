// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve colour roles and the five colour schemes that set them all at once. A scheme is an
// array indexed by the role; the table of schemes gives each its key in the colour menu and its
// name on the command line. colBackground is also the background value handed to setColours
// (0 black, 7 light grey, 63 white), which is why a role holding 63 draws in colour 15.
#include <array>
#include <cstddef>
#include <string_view>

namespace tastmod {

enum class ColourRole {
    colForeground,
    colBackground,
    colBar,
    colSignalA,
    colHighlight,
    colSignalB,
    colSignalC,
    colBarText,
    colDcfPulse,
    colPhase45,
    colDiagram,
    colPhase315,
};
inline constexpr std::size_t colourRoleCount = 12;

// A colour number for each role, in the order of ColourRole.
struct ColourScheme {
    std::array<int, colourRoleCount> roles{};

    constexpr int operator[](ColourRole role) const { return roles[static_cast<std::size_t>(role)]; }
    constexpr const int& at(ColourRole role) const { return roles[static_cast<std::size_t>(role)]; }
    friend bool operator==(const ColourScheme&, const ColourScheme&) = default;
};

struct SchemeEntry {
    std::string_view key;    // the key that selects it in the colour menu
    std::string_view name;   // its name on the command line (figure --scheme)
    ColourScheme roles;
};

// The program starts in the first scheme. Columns: foreground, background, bar, signal A,
// highlight, signal B, signal C, bar text, DCF77 pulse, phase 45°, diagram, phase 315°.
inline constexpr std::array<SchemeEntry, 5> colourSchemes{{
    {"c", "white", {{8, 63, 63, 1, 6, 12, 2, 4, 2, 5, 8, 3}}},           // white background, otherwise in colour
    {"\x0d", "full", {{15, 7, 1, 1, 14, 4, 10, 14, 2, 5, 8, 11}}},       // full colour
    {"f", "black", {{15, 0, 0, 9, 14, 12, 10, 14, 10, 5, 15, 11}}},      // black background, otherwise in colour
    {"s", "print", {{8, 63, 63, 8, 8, 8, 8, 8, 8, 8, 8, 8}}},            // printing colours, black on white
    {"w", "print-inverse", {{15, 0, 0, 15, 15, 15, 15, 14, 15, 15, 15, 15}}},   // printing, white on black
}};

inline constexpr const SchemeEntry& startScheme = colourSchemes.front();

// The one reader of a scheme's name, wherever it comes from (the command line, the settings):
// the whole text is a name of the table, or there is no such scheme (nullptr).
constexpr const SchemeEntry* schemeNamed(std::string_view name)
{
    for (const SchemeEntry& entry : colourSchemes)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace tastmod
