// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_program.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#ifndef TASTMOD_WINDOW_PROGRAM_DIR
// Finds a helper executable relative to the running one, turns parsed window options back into
// command-line words and replaces the process by the helper. A window start looks up the path
// first and gives up with status 1 if there is none. Otherwise it builds the arguments and calls
// exec, so control comes back only on failure.
#define TASTMOD_WINDOW_PROGRAM_DIR "../libexec/tastmod"
#endif

namespace tastmod {

namespace fs = std::filesystem;

std::optional<std::string> findHelperProgram(const std::string& name)
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    // For a program in /usr/bin and the default directory, the second candidate is
    // /usr/bin/../libexec/tastmod/name, which lexically_normal shortens to
    // /usr/libexec/tastmod/name.
    for (const fs::path& dir : {self.parent_path(), self.parent_path() / TASTMOD_WINDOW_PROGRAM_DIR}) {
        fs::path candidate = dir / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.lexically_normal().string();
    }
    return std::nullopt;
}

std::optional<std::string> findWindowProgram() { return findHelperProgram("tastmod-window"); }

std::vector<std::string> windowProgramArguments(const CommandLine& cl)
{
    std::vector<std::string> args;
    // A scale of 0 stands for no scale given, so no option is passed on.
    if (cl.scale > 0)
        args.insert(args.end(), {"--scale", std::to_string(cl.scale)});
    if (cl.wholeScaling)
        args.insert(args.end(), {"--scaling", "whole"});
    if (cl.fullscreen)
        args.push_back("--fullscreen");
    if (cl.mute)
        args.push_back("--mute");
    if (cl.paceGiven)
        args.insert(args.end(), {"--pace", cl.pace.name()});
    if (cl.language != &defaultLanguage)
        args.insert(args.end(), {"--lang", std::string(cl.language->name)});
    if (cl.scheme)
        args.insert(args.end(), {"--scheme", *cl.scheme});
    return args;
}

int startWindowProgram(const CommandLine& cl, TextOutput& err)
{
    auto program = findWindowProgram();
    if (!program) {
        err << "tastmod: this installation has no window (tastmod-window is missing); use --headless\n";
        return 1;
    }
    return execHelperProgram(*program, windowProgramArguments(cl), err);
}

int execHelperProgram(const std::string& program, std::vector<std::string> args, TextOutput& err)
{
    // The path goes in before any pointer is taken, because inserting moves the strings that argv
    // points into.
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // A successful execv discards this process's memory, including any text still waiting in err.
    err.flush();
    ::execv(program.c_str(), argv.data());
    err << "tastmod: cannot start " << program << ": " << std::strerror(errno) << '\n';
    return 1;
}

} // namespace tastmod
