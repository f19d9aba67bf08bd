// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worksheets are made by their own program, tastmod-sheet, the only one that links cairo (and the
// X and font libraries cairo brings): `tastmod` itself starts without them and hands
// `tastmod sheet ...` over to tastmod-sheet by exec, with the same arguments.
#include "app/text_output.h"

#include <string>
#include <vector>

namespace tastmod {

// Replaces this process by tastmod-sheet running `args` ("sheet" first); returns (status 1,
// message on err) only if that fails.
int startSheetProgram(const std::vector<std::string>& args, TextOutput& err);

} // namespace tastmod
