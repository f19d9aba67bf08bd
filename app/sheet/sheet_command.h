// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tastmod sheet (run by tastmod-sheet, the program that links cairo): a worksheet as a PDF, the program's own screens as figures with captions,
// exercises with the curves or the bits left out, then their answer keys.
//   tastmod sheet PAGES [--exercise curves|bits|none] [--count N] [--signals A,B]... [--scheme NAME]
//                 [--panel NAME] [--start-time T] [--paper a4|letter] [--title TEXT]
//                 [--image-scale K] [--answers KEYS.pdf] [--lang de|en] -o FILE.pdf
#include "app/text_output.h"
#include "app/figure_exercises.h"
#include "app/figure_pages.h"
#include "app/figure_panels.h"
#include "app/sheet/sheet_captions.h"
#include "app/sheet/sheet_pdf.h"

#include <optional>
#include <string>
#include <vector>

namespace tastmod {

inline constexpr int mostExercises = 100;       // a page's exercises (--count, --signals)
inline constexpr int mostSheetExercises = 300;  // all of a sheet's exercises

// What one sheet command asks for.
struct SheetRequest {
    std::vector<const FigurePage*> pages;
    const FigureExercise* exercise = nullptr;
    const SchemeEntry* scheme = &startScheme;
    const FigurePanel* panel = nullptr;
    const SheetPaper* paper = &sheetPapers[0];
    int count = 1;
    std::vector<FigureSignals> signals;
    double startOfDaySeconds = 0;
    const Language* language = &defaultLanguage;   // of the captions and the figures
    std::string title;                              // the language's own unless --title gives one
    int imageScale = 1;
    std::string output;
    std::string answers;   // the keys' own file; empty: after the exercises
};

// Parses the sheet command's arguments (those after "sheet"). Returns nullopt and sets `error`
// to one line on a usage error, or sets `help` for --help.
std::optional<SheetRequest> parseSheetArguments(const std::vector<std::string>& args, bool& help, std::string& error);

// Runs the sheet command on its arguments (those after "sheet"); returns the exit status:
// 0 written, 2 usage error, 1 the PDF could not be made or written.
int runSheetCommand(const std::vector<std::string>& args, TextOutput& out, TextOutput& err);

} // namespace tastmod
