// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/process_memory.h"
#include "app/run.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    tastmod::keepFreedMemory();
    std::vector<std::string> args(argv + 1, argv + argc);
    return tastmod::runTastmod(args, std::cout, std::cerr);
}
