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

// The roles, once: the enum, the count and the named fields of a scheme's row come from this list.
#define TASTMOD_COLOUR_ROLES(X) \
    X(colForeground)            \
    X(colBackground)            \
    X(colBar)                   \
    X(colSignalA)               \
    X(colHighlight)             \
    X(colSignalB)               \
    X(colSignalC)               \
    X(colBarText)               \
    X(colDcfPulse)              \
    X(colPhase45)               \
    X(colDiagram)               \
    X(colPhase315)

enum class ColourRole {
#define TASTMOD_ROLE_ENUMERATOR(role) role,
    TASTMOD_COLOUR_ROLES(TASTMOD_ROLE_ENUMERATOR)
#undef TASTMOD_ROLE_ENUMERATOR
};
inline constexpr std::size_t colourRoleCount = 0
#define TASTMOD_ROLE_COUNT(role) +1
    TASTMOD_COLOUR_ROLES(TASTMOD_ROLE_COUNT)
#undef TASTMOD_ROLE_COUNT
    ;

// A colour number for each role, in the order of ColourRole.
struct ColourScheme {
    std::array<int, colourRoleCount> roles{};

    constexpr int operator[](ColourRole role) const { return roles[static_cast<std::size_t>(role)]; }
    constexpr const int& at(ColourRole role) const { return roles[static_cast<std::size_t>(role)]; }
    friend bool operator==(const ColourScheme&, const ColourScheme&) = default;
};

// A scheme's row written with a name for every role. The value type has no default, so a row that
// leaves a role out does not compile; designated initialisers keep the roles in their order.
struct RoleValue {
    int value;
    constexpr RoleValue(int v) : value(v) {}
};
struct SchemeRow {
#define TASTMOD_ROLE_FIELD(role) RoleValue role;
    TASTMOD_COLOUR_ROLES(TASTMOD_ROLE_FIELD)
#undef TASTMOD_ROLE_FIELD
};
constexpr ColourScheme schemeOf(const SchemeRow& row)
{
    return ColourScheme{{
#define TASTMOD_ROLE_VALUE(role) row.role.value,
        TASTMOD_COLOUR_ROLES(TASTMOD_ROLE_VALUE)
#undef TASTMOD_ROLE_VALUE
    }};
}

struct SchemeEntry {
    std::string_view key;    // the key that selects it in the colour menu
    std::string_view name;   // its name on the command line (figure --scheme)
    ColourScheme roles;
};

// The program starts in the first scheme.
inline constexpr std::array<SchemeEntry, 5> colourSchemes{{
    // white background, otherwise in colour
    {"c", "white", schemeOf({.colForeground = 8, .colBackground = 63, .colBar = 63, .colSignalA = 1,
                             .colHighlight = 6, .colSignalB = 12, .colSignalC = 2, .colBarText = 4,
                             .colDcfPulse = 2, .colPhase45 = 5, .colDiagram = 8, .colPhase315 = 3})},
    // full colour
    {"\x0d", "full", schemeOf({.colForeground = 15, .colBackground = 7, .colBar = 1, .colSignalA = 1,
                               .colHighlight = 14, .colSignalB = 4, .colSignalC = 10, .colBarText = 14,
                               .colDcfPulse = 2, .colPhase45 = 5, .colDiagram = 8, .colPhase315 = 11})},
    // black background, otherwise in colour
    {"f", "black", schemeOf({.colForeground = 15, .colBackground = 0, .colBar = 0, .colSignalA = 9,
                             .colHighlight = 14, .colSignalB = 12, .colSignalC = 10, .colBarText = 14,
                             .colDcfPulse = 10, .colPhase45 = 5, .colDiagram = 15, .colPhase315 = 11})},
    // printing colours, black on white
    {"s", "print", schemeOf({.colForeground = 8, .colBackground = 63, .colBar = 63, .colSignalA = 8,
                             .colHighlight = 8, .colSignalB = 8, .colSignalC = 8, .colBarText = 8,
                             .colDcfPulse = 8, .colPhase45 = 8, .colDiagram = 8, .colPhase315 = 8})},
    // printing colours, white on black; the bar text alone stays yellow
    {"w", "print-inverse", schemeOf({.colForeground = 15, .colBackground = 0, .colBar = 0, .colSignalA = 15,
                                     .colHighlight = 15, .colSignalB = 15, .colSignalC = 15, .colBarText = 14,
                                     .colDcfPulse = 15, .colPhase45 = 15, .colDiagram = 15, .colPhase315 = 15})},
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
