// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window lives in its own program, tastmod-window, the only one that loads SDL: `tastmod`
// itself (headless runs, figures, --help) starts without SDL and its libraries, and hands a
// window run over to tastmod-window by exec, with the same window options.
#include "app/text_output.h"
#include "app/command_line.h"

#include <optional>
#include <string>
#include <vector>

namespace tastmod {

// Where a helper program (tastmod-window, tastmod-sheet) is: beside this program (the build tree),
// else at the installed place relative to it. nullopt when neither exists.
std::optional<std::string> findHelperProgram(const std::string& name);
std::optional<std::string> findWindowProgram();

// Replaces this process by `program` with `args` (argv[0] is added); returns (status 1, message
// on err) only if that fails.
int execHelperProgram(const std::string& program, std::vector<std::string> args, TextOutput& err);

// The window program's arguments for the window options of a command line.
std::vector<std::string> windowProgramArguments(const CommandLine& cl);

// Replaces this process by tastmod-window; returns (status 1, message on err) only if that fails.
int startWindowProgram(const CommandLine& cl, TextOutput& err);

} // namespace tastmod
