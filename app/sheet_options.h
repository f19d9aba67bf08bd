// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet command's options: read here for tastmod-sheet, which checks them, and shown in the
// --help of tastmod, which hands the command over to it.
#include "app/option_table.h"

#include <optional>
#include <string>
#include <vector>

namespace tastmod {

// The sheet command's words as given, checked when all are read.
struct SheetWords {
    std::optional<std::string> pages, exercise, count, scheme, panel, startTime, paper, title, output, imageScale,
        answers, lang;
    std::vector<std::string> signals;
};

// Reads the sheet command's arguments (those after "sheet") into `words`, as readCommandOptions.
bool readSheetWords(const std::vector<std::string>& args, SheetWords& words, bool& help, std::string& error);

// The text of tastmod sheet --help.
std::string sheetUsageText();

} // namespace tastmod
