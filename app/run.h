// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/text_output.h"

#include <string>
#include <vector>

namespace tastmod {

// Runs the program as the command line says; returns the exit status.
int runTastmod(const std::vector<std::string>& args, TextOutput& out, TextOutput& err);

} // namespace tastmod
