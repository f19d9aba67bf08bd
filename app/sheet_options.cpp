// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet_options.h"

#include "app/page_names.h"

namespace tastmod {

namespace {

using SheetRow = OptionRow<SheetWords>;

// Describes the sheet command's options in one table that serves both reading and help:
// readSheetWords() runs the arguments through sheetOptions, and sheetUsageText() puts the same
// rows below a synopsis. Values are kept as the words given; the ranges named in the texts are not
// checked here. The PAGES text is put together from the page names during static initialisation
// and must stand above the table, whose row takes it: within a file such objects are set up in the
// order of their definitions.
const std::string sheetPagesHelp = [] {
    std::string several = firstAndLastPageNames();
    // The example in brackets is left out when firstAndLastPageNames() gives nothing, so that no
    // empty pair of brackets is shown.
    return "PAGES\t" + listedPages(pageName, ", ") + ", or several with commas" +
           (several.empty() ? "" : " (" + several + ")");
}();

// A tab parts an option's form from its description, and a line break inside the text continues
// the description. --signals alone takes Values, as its field is a vector and the option may be
// given again; the other words are optionals, which tell an option not given from an empty one.
const SheetRow sheetOptions[] = {
    {"--help", "-h", OptionTakes::Help, false, nullptr, ""},
    {"PAGES", "", OptionTakes::Operand, false, keepOption<&SheetWords::pages>,
     sheetPagesHelp},
    {"--exercise", "", OptionTakes::Value, false, keepOption<&SheetWords::exercise>,
     "--exercise WHAT\tcurves (default): draw the curves; bits: read the bits; none: figures only"},
    {"--count", "", OptionTakes::Value, false, keepOption<&SheetWords::count>,
     "--count N\tN exercises a page with different signals, N = 1 to 100 (default 1);\n"
     "at most 300 exercises in one sheet"},
    {"--signals", "", OptionTakes::Values, false, keepOption<&SheetWords::signals>,
     "--signals A,B\tthe signals of one exercise; given again for the next (instead of --count)"},
    {"--scheme", "", OptionTakes::Value, false, keepOption<&SheetWords::scheme>,
     "--scheme NAME\twhite (default), full, black, print, print-inverse"},
    {"--panel", "", OptionTakes::Value, false, keepOption<&SheetWords::panel>,
     "--panel NAME\tone framed panel instead of the page: circuit, phasors, oscillograms, notes"},
    {"--start-time", "", OptionTakes::Value, false, keepOption<&SheetWords::startTime>,
     "--start-time T\tthe clock that random signals are renewed from (default: now)"},
    {"--paper", "", OptionTakes::Value, false, keepOption<&SheetWords::paper>, "--paper NAME\ta4 (default) or letter"},
    {"--title", "", OptionTakes::Value, false, keepOption<&SheetWords::title>,
     "--title TEXT\tthe line at the top of every page"},
    {"--image-scale", "", OptionTakes::Value, false, keepOption<&SheetWords::imageScale>,
     "--image-scale K\tembed each figure enlarged K times, K = 1 to 8 (default 1, the screen's\n"
     "own pixels; 4 for viewers that smooth every picture)"},
    {"--answers", "", OptionTakes::Value, false, keepOption<&SheetWords::answers>,
     "--answers FILE\tthe answer keys into a file of their own"},
    {"--lang", "", OptionTakes::Value, false, keepOption<&SheetWords::lang>,
     "--lang de|en\tthe language of the captions and the figures: de German (the default),\n"
     "en English"},
    {"--output", "-o", OptionTakes::Value, false, keepOption<&SheetWords::output>,
     "-o, --output FILE\tthe PDF file, - for standard output"},
};

// "-" is a page's name here, so that it is refused with the names of the pages.
constexpr OptionStyle sheetStyle{"sheet: ", "tastmod sheet --help", "unexpected argument ", false, true};

} // namespace

bool readSheetWords(const std::vector<std::string>& args, SheetWords& words, bool& help, std::string& error)
{
    return readCommandOptions<SheetWords>(sheetOptions, sheetStyle, args, words, help, error);
}

std::string sheetUsageText()
{
    // The synopsis is written out by hand, unlike the rows after it: a new option needs an entry
    // in both.
    return "worksheets (a PDF of figures with captions, exercises and their answer keys):\n"
           "  tastmod sheet PAGES [--exercise curves|bits|none] [--count N] [--signals A,B]...\n"
           "                      [--scheme NAME] [--panel NAME] [--start-time HH:MM:SS]\n"
           "                      [--paper a4|letter] [--title TEXT] [--image-scale K]\n"
           "                      [--answers KEYS.pdf] [--lang de|en] -o FILE.pdf\n" +
           optionHelp<SheetWords>(sheetOptions);
}

} // namespace tastmod
