// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four phases of QPSK, one row each: the bit pair that chooses it, its carrier phase, the colour
// role it is shown in, its label under a cell of the curve and its phasor in the diagram. The
// phasor diagram and the curve both read this table, so a phase has the same colour in both.
#include "shell/shared_state.h"

#include <array>
#include <string_view>

namespace tastmod::qpsk {

struct Phase {
    float bitA = 0;                     // bit k of A (channel L, the I branch)
    float bitB = 0;                     // bit k of B (channel R, the Q branch)
    float eighthTurns = 0;              // carrierPhase = eighthTurns * pi / 4
    ColourRole colour = ColourRole::colForeground;
    std::string_view curveLabel;        // four characters, so " 45°" keeps its blank
    std::string_view phasor;            // from the centre of the diagram, 71 pixels with its arrowhead
};

// The last phasor turns the pen back to angle 0 for whatever draws after it.
inline constexpr std::array<Phase, 4> phases{{
    {0, 0, 1, ColourRole::colPhase45, " 45°"_cp, "TA45R71TA60NL7TA30NL7"},
    {1, 0, 3, ColourRole::colHighlight, "135°"_cp, "TA135R71TA150NL7TA120NL7"},
    {1, 1, 5, ColourRole::colSignalC, "225°"_cp, "TA225R71TA240NL7TA210NL7"},
    {0, 1, 7, ColourRole::colPhase315, "315°"_cp, "TA315R71TA330NL7TA300NL7TA0"},
}};

inline constexpr const Phase& phase45 = phases[0];
inline constexpr const Phase& phase135 = phases[1];
inline constexpr const Phase& phase225 = phases[2];
inline constexpr const Phase& phase315 = phases[3];

} // namespace tastmod::qpsk
