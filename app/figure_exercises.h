// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercises: a page with the curves left out (the student draws the keyed carriers under the
// bits) or with the bits left out (the student reads them off the curves). The page's own drawing
// code leaves the part out, so the rest of the picture is the full picture to the pixel.
#include "shell/shared_state.h"

#include <array>
#include <string_view>

namespace tastmod {

struct FigureExercise {
    std::string_view name;
    PictureParts parts;
};

inline constexpr std::array<FigureExercise, 3> figureExercises{{
    {"none", {.bits = true, .curves = true}},
    {"curves", {.bits = true, .curves = false}},   // bit rows filled, oscillograms blank
    {"bits", {.bits = false, .curves = true}},     // curves drawn, bit rows empty cells
}};

} // namespace tastmod
