// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' entry point: the process keeps freed memory as the program does, so an encoding
// or a renewal is timed without page faults the program does not take.
#include "app/process_memory.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    tastmod::keepFreedMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
