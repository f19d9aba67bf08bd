// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One figure's screen: the program run on the headless runner by the keys that reach the picture,
// so it is the program's own to the pixel. Used by `tastmod figure` and `tastmod sheet`.
#include "app/figure_pages.h"
#include "platform/screen.h"
#include "shell/shared_state.h"

#include <optional>
#include <string>

namespace tastmod {

struct FigureShot {
    const FigurePage* page = nullptr;
    const SchemeEntry* scheme = nullptr;
    std::optional<FigureSignals> signals;   // nullopt: renewed at random from the start time
    bool prepared = false;
    PictureParts parts;                     // what the page leaves out, for an exercise
    double startOfDaySeconds = 12 * 3600.0;
    const Language* language = &defaultLanguage;
};

// Runs the program to the figure. On success `shown` (when given) receives the signals the page
// shows; returns false and sets `error` to one line if the run failed.
bool makeFigureScreen(const FigureShot& shot, Screen& screen, std::string& error,
                      FigureSignals* shown = nullptr);

} // namespace tastmod
