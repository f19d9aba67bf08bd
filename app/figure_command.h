#pragma once
// tastmod figure: pictures of the program's screens for worksheets and slides, made on the
// headless runner, so they are the program's own pixels.
//   tastmod figure PAGE [--signals A,B] [--scheme NAME] [--prepared] [--scale K]
//                       [--start-time HH:MM:SS] -o FILE.png
// PAGE or NAME "all" makes several figures in one run, into the folder -o names.
#include <iosfwd>
#include <string>
#include <vector>

namespace tastmod {

extern const char* const figureUsageText;

// Runs the figure command on its arguments (those after "figure"); returns the exit status:
// 0 written, 2 usage error, 1 a file could not be written.
int runFigureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tastmod
