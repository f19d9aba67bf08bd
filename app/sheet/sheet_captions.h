// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a worksheet: the caption under each figure and the task of an exercise, in the
// sheet's language (German unless --lang says otherwise), as UTF-8: the PDF's font has every letter.
#include "app/figure_pages.h"
#include "language/texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace tastmod {

struct SheetFigure {
    const FigurePage* page = nullptr;
    std::string_view panel;        // a panel's name, empty for the whole page
    std::string_view exercise;     // "curves", "bits"; "none" for a full picture
    FigureSignals signals;
    const Language* language = &defaultLanguage;
};

enum class SheetPart { Figure, Exercise, Solution };

// The caption lines: "Aufgabe 2 — FSK, V.23: PCM-Signal A = 01101001, PCM-Signal B = 10010110",
// for an exercise its task, and for one on the curves how the carrier is keyed. An exercise on
// the bits does not give them away. `number` is the exercise's, on its key too.
std::vector<std::string> sheetCaption(const SheetFigure& figure, SheetPart part, int number);

// The header of the answer pages under the sheet's title.
std::string solutionsHeader(const std::string& title, const Language& language = defaultLanguage);

// A worksheet's words in a language, as UTF-8.
std::string sheetWords(TextKey key, const Language& language);

} // namespace tastmod
