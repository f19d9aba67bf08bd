// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/process_memory.h"
#include "app/run.h"

#include <cstdio>
#include <string>
#include <vector>

// Passes the arguments after the program name to runTastmod, whose result is the exit status.
int main(int argc, char** argv)
{
    // Must precede the argument strings, which may already allocate.
    tastmod::keepFreedMemory();
    std::vector<std::string> args(argv + 1, argv + argc);
    tastmod::TextOutput out(stdout), err(stderr);
    return tastmod::runTastmod(args, out, err);
}
