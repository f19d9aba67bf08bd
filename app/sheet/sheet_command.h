#pragma once
// tastmod sheet (run by tastmod-sheet, the program that links cairo): a worksheet as a PDF, the program's own screens as figures with German captions,
// exercises with the curves or the bits left out, then their answer keys.
//   tastmod sheet PAGES [--exercise curves|bits|none] [--count N] [--signals A,B]... [--scheme NAME]
//                 [--panel NAME] [--start-time T] [--paper a4|letter] [--title TEXT] -o FILE.pdf
#include <iosfwd>
#include <string>
#include <vector>

namespace tastmod {

// Runs the sheet command on its arguments (those after "sheet"); returns the exit status:
// 0 written, 2 usage error, 1 the PDF could not be made or written.
int runSheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tastmod
