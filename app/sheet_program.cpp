// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet_program.h"

#include "app/window_program.h"


namespace tastmod {

// Hands the sheet command over to its helper program. startSheetProgram() first looks the helper
// up, and only when it is found gives it the arguments unchanged; a successful exec does not come
// back, so a return means failure, with a status for the caller. The usage text is one literal
// whose page names and columns are set by hand: descriptions begin after 24 characters, and
// continued lines are indented by as many spaces.
const char* const sheetUsageText =
    "worksheets (a PDF of figures with captions, exercises and their answer keys):\n"
    "  tastmod sheet PAGES [--exercise curves|bits|none] [--count N] [--signals A,B]...\n"
    "                      [--scheme NAME] [--panel NAME] [--start-time HH:MM:SS]\n"
    "                      [--paper a4|letter] [--title TEXT] [--image-scale K]\n"
    "                      [--answers KEYS.pdf] [--lang de|en] -o FILE.pdf\n"
    "  PAGES                 ask, fsk, qpsk, or several with commas (ask,qpsk)\n"
    "  --exercise WHAT       curves (default): draw the curves; bits: read the bits; none: figures only\n"
    "  --count N             N exercises a page with different signals, N = 1 to 100 (default 1);\n"
    "                        at most 300 exercises in one sheet\n"
    "  --signals A,B         the signals of one exercise; given again for the next (instead of --count)\n"
    "  --scheme NAME         white (default), full, black, print, print-inverse\n"
    "  --panel NAME          one framed panel instead of the page: circuit, phasors, oscillograms, notes\n"
    "  --start-time T        the clock that random signals are renewed from (default: now)\n"
    "  --paper NAME          a4 (default) or letter\n"
    "  --title TEXT          the line at the top of every page\n"
    "  --image-scale K       embed each figure enlarged K times, K = 1 to 8 (default 1, the screen's\n"
    "                        own pixels; 4 for viewers that smooth every picture)\n"
    "  --answers FILE        the answer keys into a file of their own\n"
    "  --lang de|en          the language of the captions and the figures: de German (the default),\n"
    "                        en English\n"
    "  -o, --output FILE     the PDF file, - for standard output\n";

int startSheetProgram(const std::vector<std::string>& args, TextOutput& err)
{
    auto program = findHelperProgram("tastmod-sheet");
    // A missing helper is told apart from a failed exec: it gets its own message, which names
    // another command to use, and program is not dereferenced.
    if (!program) {
        err << "tastmod: this installation makes no worksheets (tastmod-sheet is missing); use tastmod figure\n";
        return 1;
    }
    return execHelperProgram(*program, args, err);
}

} // namespace tastmod
