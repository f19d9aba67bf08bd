// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/figure_command.h"

#include "app/command_options.h"
#include "app/command_line.h"
#include "app/figure_exercises.h"
#include "app/figure_image.h"
#include "app/figure_pages.h"
#include "app/figure_panels.h"
#include "app/figure_screen.h"
#include "app/page_names.h"
#include "app/option_table.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/png_image.h"
#include "platform/headless/quoting.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <unistd.h>

namespace tastmod {

namespace {

namespace fs = std::filesystem;

// A folder the command made for its figures, removed again when the command fails before it
// holds any.
class MadeFolder {
public:
    MadeFolder() = default;
    // A copy would remove the same folder a second time, or remove it although the other one was
    // told to keep it.
    MadeFolder(const MadeFolder&) = delete;
    MadeFolder& operator=(const MadeFolder&) = delete;
    // Runs on every way out of runFigureCommand, early returns included. A folder holding anything
    // is left, so figures written before a failure survive. The error_code forms matter because a
    // destructor must not throw; when the folder cannot be read, is_empty gives false and nothing
    // is removed.
    ~MadeFolder()
    {
        std::error_code ec;
        if (!path_.empty() && !kept_ && fs::is_empty(path_, ec))
            fs::remove(path_, ec);
    }
    // To be called only for a folder this run has created: one that was there before must not be
    // removed, even when empty.
    void made(const std::string& path) { path_ = path; }
    void keep() { kept_ = true; }

private:
    std::string path_;
    bool kept_ = false;
};

} // namespace

namespace {

// The figure command's words as given, checked when all are read.
struct FigureWords {
    // Held as text because some meanings depend on others: the default for scheme follows from
    // page. Faults in the values are thus reported in the order parseFigureArguments checks them,
    // not in the order typed.
    std::optional<std::string> page, scheme, signals, scale, startTime, output, exercise, panel, dpi, lang;
    bool prepared = false;
};

using FigureRow = OptionRow<FigureWords>;

// Has to stand before figureOptions, which takes its text: objects like these are initialised in
// the order of their definition within a file.
const std::string figurePageHelp = "PAGE\t" + namesOf(figurePages()) + ", or all";

const FigureRow figureOptions[] = {
    {"--help", "-h", OptionTakes::Help, false, nullptr, ""},
    {"PAGE", "", OptionTakes::Operand, false, keepOption<&FigureWords::page>,
     figurePageHelp},
    {"--signals", "", OptionTakes::Value, false, keepOption<&FigureWords::signals>,
     "--signals A,B\tthe two PCM signals, eight 0 or 1 each (default: random, from the start time)"},
    {"--scheme", "", OptionTakes::Value, false, keepOption<&FigureWords::scheme>,
     "--scheme NAME\twhite (default), full, black, print, print-inverse, or all"},
    {"--prepared", "", OptionTakes::Nothing, false, keepOption<&FigureWords::prepared>,
     "--prepared\tas F12 prepares a page: the bottom bar shows only the product line"},
    {"--scale", "", OptionTakes::Value, false, keepOption<&FigureWords::scale>,
     "--scale K\tenlarge K times, K = 1 to 8 (4 gives 2560 x 1920)"},
    {"--exercise", "", OptionTakes::Value, false, keepOption<&FigureWords::exercise>,
     "--exercise WHAT\tleave out the curves or the bits (prepared, as after F12)"},
    {"--panel", "", OptionTakes::Value, false, keepOption<&FigureWords::panel>,
     "--panel NAME\tone framed panel: circuit, phasors, oscillograms, notes"},
    {"--dpi", "", OptionTakes::Value, false, keepOption<&FigureWords::dpi>,
     "--dpi N\tthe resolution the PNG states (default: the screen prints 16 cm wide)"},
    {"--start-time", "", OptionTakes::Value, false, keepOption<&FigureWords::startTime>,
     "--start-time T\tthe program's clock at the start (default: now), fixes random signals"},
    {"--lang", "", OptionTakes::Value, false, keepOption<&FigureWords::lang>,
     "--lang de|en\tthe language of the screens: de German (the default), en English"},
    {"--output", "-o", OptionTakes::Value, false, keepOption<&FigureWords::output>,
     "-o, --output PATH\tthe PNG file; a folder for several figures (PAGE-SCHEME.png in it)"},
};

constexpr OptionStyle figureStyle{"figure: ", "tastmod figure --help", "unexpected argument ", false, false};

} // namespace

std::string figureUsageText()
{
    return "figures (pictures of the screens for worksheets and slides, the program's own pixels):\n"
           "  tastmod figure PAGE [--signals A,B] [--scheme NAME] [--prepared] [--scale K]\n"
           "                      [--exercise curves|bits] [--panel NAME] [--dpi N]\n"
           "                      [--start-time HH:MM:SS] [--lang de|en] -o FILE.png\n" +
           optionHelp<FigureWords>(figureOptions);
}

// Reads all words first, then checks them one by one and fills the request; the first fault ends
// it. An option not given leaves the request's own default, except for the scheme and the clock,
// which are worked out here.
std::optional<FigureRequest> parseFigureArguments(const std::vector<std::string>& args, bool& help,
                                                  std::string& error)
{
    FigureRequest request;
    FigureWords words;
    // False stands for --help as well as for a fault, so the caller has to look at help before it
    // treats an empty result as an error.
    if (!readCommandOptions<FigureWords>(figureOptions, figureStyle, args, words, help, error))
        return std::nullopt;
    // The names bind by position, so they must follow the declaration order of FigureWords exactly
    // and name every member. Two optional strings swapped there would still compile and mix up
    // their options.
    auto& [page, scheme, signals, scale, startTime, output, exercise, panel, dpi, lang, prepared] = words;
    request.prepared = prepared;

    if (!page) {
        error = "figure: which PAGE? " + namesOf(figurePages()) + " or all";
        return std::nullopt;
    }
    if (*page == "all") {
        for (const auto& p : figurePages())
            request.pages.push_back(&p);
    } else if (const FigurePage* p = findByName(figurePages(), *page)) {
        request.pages.push_back(p);
    } else {
        error = "figure: no page " + quotedText(*page) + "; the pages are " + namesOf(figurePages()) + " and all";
        return std::nullopt;
    }
    // Every page in every scheme, unless a scheme is named.
    std::string schemeName = scheme.value_or(*page == "all" ? "all" : "white");
    // The default depends on the page: figure menu alone means white, figure all means all
    // schemes.
    if (schemeName == "all") {
        for (const auto& s : colourSchemes)
            request.schemes.push_back(&s);
    } else if (const SchemeEntry* s = findByName(colourSchemes, schemeName)) {
        request.schemes.push_back(s);
    } else {
        error = "figure: no scheme " + quotedText(schemeName) + "; the schemes are " + namesOf(colourSchemes) + " and all";
        return std::nullopt;
    }
    // Assigns and tests in one step: the parsed signals go into the request, and an empty result
    // means that signalsOption has set the error.
    if (signals && !(request.signals = signalsOption("figure: ", *signals, error)))
        return std::nullopt;
    if (exercise) {
        // A failed lookup replaces the default with null, so the return below is what keeps
        // runFigureCommand from following a null exercise.
        request.exercise = findByName(figureExercises, *exercise);
        if (!request.exercise) {
            error = "figure: no exercise " + quotedText(*exercise) + "; the exercises are " + namesOf(figureExercises);
            return std::nullopt;
        }
    }
    if (panel) {
        request.panel = findByName(figurePanels, *panel);
        if (!request.panel) {
            error = "figure: no panel " + quotedText(*panel) + "; the panels are " + namesOf(figurePanels);
            return std::nullopt;
        }
    }
    // A panel with all is refused outright, since the pages without panels would be among them.
    if (panel && *page == "all") {
        error = "figure: --panel is for the pages " + listedPages(pageName, " and ") +
                "; the menu and the notes have no panels";
        return std::nullopt;
    }
    bool onePage = request.pages.size() == 1;
    // Applies only when a single page is named. With all, --signals, --prepared and --exercise are
    // accepted, and runFigureCommand applies the last two to the demonstration pages alone.
    if ((request.prepared || signals || exercise || panel) && onePage && !request.pages.front()->demonstration) {
        error = "figure: --signals, --prepared, --exercise and --panel are for the pages " +
                listedPages(pageName, " and ");
        return std::nullopt;
    }
    if (dpi) {
        auto n = wholeNumberOption("figure: ", "--dpi", *dpi, 1, maxFigureDpi, error);
        if (!n)
            return std::nullopt;
        request.dpi = *n;
    }
    if (scale) {
        auto k = wholeNumberOption("figure: ", "--scale", *scale, 1, 8, error);
        if (!k)
            return std::nullopt;
        request.scale = *k;
    }
    // Read once for the whole request, so that all figures of one run start from the same time.
    request.startOfDaySeconds = secondsSinceMidnightNow();
    if (startTime) {
        auto t = startTimeOption("figure: ", *startTime, error);
        if (!t)
            return std::nullopt;
        request.startOfDaySeconds = *t;
    }
    if (lang) {
        request.language = findByName(languages, *lang);
        if (!request.language) {
            error = "figure: --lang takes " + namesOf(languages) + ", not " + quotedText(*lang);
            return std::nullopt;
        }
    }
    // An empty name is refused here too; runFigureCommand relies on that when it looks at the last
    // character of the output.
    if (!output || output->empty()) {
        error = "figure: where to? -o FILE.png (a folder for several figures)";
        return std::nullopt;
    }
    request.output = *output;
    return request;
}

namespace {

// What the PNG states: the pixels a metre for --dpi N, or so that the whole screen prints 16 cm wide.
int pixelsPerMetre(const FigureRequest& request)
{
    // An inch is 0.0254 m, so 300 dots an inch give 300 / 0.0254 = 11811 pixels a metre after
    // rounding. The upper limit of 10000 gives 393701, well within an int.
    if (request.dpi > 0)
        return static_cast<int>(std::lround(request.dpi / 0.0254));
    // The density grows with the scale, so the printed size stays: 640 / 0.16 = 4000 pixels a
    // metre at scale 1, and 16000 at scale 4. The width is the whole screen's even for a panel,
    // which therefore prints as large as it would within the full picture.
    return static_cast<int>(std::lround(Screen::width * request.scale / printedScreenWidthMetres));
}

} // namespace

int runFigureCommand(const std::vector<std::string>& args, TextOutput& out, TextOutput& err)
{
    bool help = false;
    std::string error;
    auto request = parseFigureArguments(args, help, error);
    // Asked before the request, which is empty for --help too and would otherwise be reported as
    // an error.
    if (help) {
        return written(out << figureUsageText(), "the help text", err);
    }
    if (!request) {
        err << "tastmod: " << error << '\n';
        return 2;
    }

    // Tested before anything is drawn or any folder is made.
    if (request->output == "-" && ::isatty(STDOUT_FILENO)) {
        err << "tastmod: figure: standard output is a terminal, which shows no PNG; send it into a file or a pipe\n";
        return 2;
    }

    // Several figures go into a folder; so does one figure whose -o is a folder or ends with a
    // slash, which asks for the folder to be made.
    std::error_code ec;
    // Declared outside the loop, so that every return after the folder is made passes through its
    // destructor.
    MadeFolder folder;
    bool several = request->pages.size() * request->schemes.size() > 1;
    // The output is never empty here, as parseFigureArguments refuses that; back() needs at least
    // one character.
    bool namedAsFolder = request->output.back() == '/';
    bool intoFolder = several || namedAsFolder || fs::is_directory(request->output, ec);
    // A missing folder is made only when the name ends in a slash. For several figures and -o
    // out.png the command stops with status 2 and leaves nothing behind.
    if (intoFolder && !fs::is_directory(request->output, ec)) {
        if (!namedAsFolder) {
            err << "tastmod: figure: several figures need a folder for -o, and " << quotedText(request->output)
                << " is none (end it with / to have it made)\n";
            return 2;
        }
        // True only when a folder was really created, and only then is it registered for removal.
        // False can also mean that it exists by now, so the next test asks again before calling it
        // a failure.
        if (fs::create_directories(request->output, ec))
            folder.made(request->output);
        else if (!fs::is_directory(request->output)) {
            err << "tastmod: cannot make the folder " << quotedText(request->output) << ": "
                << (ec ? ec.message() : std::string("a file of that name is in the way")) << '\n';
            return 1;
        }
    }

    for (const FigurePage* page : request->pages) {
        for (const SchemeEntry* scheme : request->schemes) {
            FigureShot shot;
            shot.page = page;
            shot.scheme = scheme;
            shot.signals = request->signals;
            // An exercise is prepared like a worksheet: only the product line in the bottom bar.
            bool exercise = request->exercise->parts != PictureParts{};
            // Pages that are no demonstration keep their normal look and full picture, so
            // --prepared or --exercise with all leaves the menu and the notes unchanged.
            shot.prepared = (request->prepared || exercise) && page->demonstration;
            if (page->demonstration)
                shot.parts = request->exercise->parts;
            shot.startOfDaySeconds = request->startOfDaySeconds;
            shot.language = request->language;
            // For a single figure outside a folder this is the name as given. In a folder, page
            // menu in scheme white with -o figs/ becomes figs/menu-white.png; the pair of names
            // keeps the figures of one run apart.
            std::string path = request->output;
            if (intoFolder)
                path = (fs::path(request->output) / (page->name + "-" + std::string(scheme->name) + ".png"))
                           .string();
            // Memory grows with the square of the scale: at 8 a screen has 5120 x 3840 pixels, 64
            // times the plain one. Running out is reported with the figure's name and status 1
            // instead of ending the program with an exception.
            try {
                Screen screen;
                // A failure ends the whole run at once; figures already written stay.
                if (!makeFigureScreen(shot, screen, error)) {
                    err << "tastmod: figure " << page->name << ": " << error << '\n';
                    return 1;
                }
                IndexedImage image = screenImage(screen, request->scale);
                // The panel's area is given in plain screen pixels while the image is already
                // enlarged, so position and size are both multiplied: x = 10 at scale 4 starts at
                // column 40.
                if (request->panel && page->demonstration)
                    image = cropImage(image, request->panel->area.x * request->scale,
                                      request->panel->area.y * request->scale,
                                      request->panel->area.width * request->scale,
                                      request->panel->area.height * request->scale);
                // Set after the crop, which replaces the image, so the stated resolution does not
                // depend on what the crop carries over.
                image.pixelsPerMetre = pixelsPerMetre(*request);
                if (!writePng(image, path, error)) {
                    err << "tastmod: " << error << '\n';
                    return 1;
                }
            } catch (const std::bad_alloc&) {
                err << "tastmod: not enough memory for the figure " << quotedText(path) << " (" << page->name
                    << ", " << scheme->name << ", scale " << request->scale << ")\n";
                return 1;
            }
        }
    }
    // Reached only when every figure is written; any earlier return leaves the decision to the
    // destructor.
    folder.keep();
    return 0;
}

} // namespace tastmod
