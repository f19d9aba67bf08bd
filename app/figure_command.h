// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tastmod figure: pictures of the program's screens for worksheets and slides, made on the
// headless runner, so they are the program's own pixels.
//   tastmod figure PAGE [--signals A,B] [--scheme NAME] [--prepared] [--scale K]
//                       [--start-time HH:MM:SS] -o FILE.png
// PAGE or NAME "all" makes several figures in one run, into the folder -o names.
#include "app/text_output.h"
#include "app/figure_exercises.h"
#include "app/figure_pages.h"
#include "app/figure_panels.h"
#include "language/texts.h"

#include <optional>
#include <string>
#include <vector>

namespace tastmod {

extern const char* const figureUsageText;

inline constexpr int maxFigureDpi = 10000;

// What one figure command asks for.
struct FigureRequest {
    std::vector<const FigurePage*> pages;
    std::vector<const SchemeEntry*> schemes;
    std::optional<FigureSignals> signals;
    bool prepared = false;
    const FigureExercise* exercise = &figureExercises.front();
    const FigurePanel* panel = nullptr;
    int scale = 1;
    int dpi = 0;   // 0: the screen prints 16 cm wide
    double startOfDaySeconds = 0;   // the clock now unless --start-time gives it
    const Language* language = &defaultLanguage;   // --lang
    std::string output;
};

// Parses the figure command's arguments (those after "figure"). Returns nullopt and sets `error`
// to one line on a usage error, or sets `help` for --help.
std::optional<FigureRequest> parseFigureArguments(const std::vector<std::string>& args, bool& help,
                                                  std::string& error);

// Runs the figure command on its arguments (those after "figure"); returns the exit status:
// 0 written, 2 usage error, 1 a file could not be written.
int runFigureCommand(const std::vector<std::string>& args, TextOutput& out, TextOutput& err);

} // namespace tastmod
