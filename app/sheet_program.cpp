// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet_program.h"

#include "app/window_program.h"


namespace tastmod {

int startSheetProgram(const std::vector<std::string>& args, TextOutput& err)
{
    auto program = findHelperProgram("tastmod-sheet");
    if (!program) {
        err << "tastmod: this installation makes no worksheets (tastmod-sheet is missing); use tastmod figure\n";
        return 1;
    }
    return execHelperProgram(*program, args, err);
}

} // namespace tastmod
