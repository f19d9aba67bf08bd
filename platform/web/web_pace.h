// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace asked for in the page (its address, its control or its settings; see page/pace.mjs),
// for the browser backend, checked by the program's own reader (Pace::parse). Built with
// Emscripten only.
#include "platform/pace.h"

namespace tastmod {

// Offers the page the pace table for its control.
void offerPacesToPage();

// When the page's pace has changed since `generation` (which is then brought up to date): the
// pace asked for, if the reader takes it, becomes `pace`; the page hears the verdict and the pace
// now running.
void takePaceFromPage(int& generation, Pace& pace);

} // namespace tastmod
