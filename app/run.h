// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace tastmod {

// Runs the program as the command line says; returns the exit status.
int runTastmod(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tastmod
