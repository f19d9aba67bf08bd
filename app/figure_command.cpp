#include "app/figure_command.h"

#include "app/command_line.h"
#include "app/figure_blink.h"
#include "app/figure_pages.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/png_image.h"
#include "platform/headless/quoting.h"
#include "platform/platform.h"
#include "app/program.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <ostream>

namespace tastmod {

const char* const figureUsageText =
    "figures (pictures of the screens for worksheets and slides, the program's own pixels):\n"
    "  tastmod figure PAGE [--signals A,B] [--scheme NAME] [--prepared] [--scale K]\n"
    "                      [--start-time HH:MM:SS] -o FILE.png\n"
    "  PAGE                  menu, ask, fsk, qpsk, notes, print-notes, or all\n"
    "  --signals A,B         the two PCM signals, eight 0 or 1 each (default: random, from the start time)\n"
    "  --scheme NAME         white (default), full, black, print, print-inverse, or all\n"
    "  --prepared            as F12 prepares a page: the bottom bar shows only the product line\n"
    "  --scale K             enlarge K times, K = 1 to 8 (4 gives 2560 x 1920)\n"
    "  --start-time T        the program's clock at the start (default: now), fixes random signals\n"
    "  -o, --output PATH     the PNG file; a folder for several figures (PAGE-NAME.png in it)\n";

namespace {

namespace fs = std::filesystem;

double secondsSinceMidnightNow()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

template <typename Table>
auto findByName(const Table& table, std::string_view name) -> const typename Table::value_type*
{
    for (const auto& entry : table)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

template <typename Table>
std::string namesOf(const Table& table)
{
    std::string names;
    for (const auto& entry : table)
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

} // namespace

std::optional<FigureRequest> parseFigureArguments(const std::vector<std::string>& args, bool& help,
                                                  std::string& error)
{
    FigureRequest request;
    std::optional<std::string> page, scheme, signals, scale, startTime, output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            inlineValue = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
        }
        auto value = [&](std::optional<std::string>& slot) {
            if (slot) {
                error = "figure: option " + arg + " given twice";
                return false;
            }
            if (inlineValue) {
                slot = *inlineValue;
            } else if (i + 1 < args.size()) {
                slot = args[++i];
            } else {
                error = "figure: option " + arg + " needs a value (see tastmod figure --help)";
                return false;
            }
            return true;
        };
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            help = true;
            return std::nullopt;
        } else if (arg == "--prepared" && !inlineValue) {
            request.prepared = true;
        } else if (arg == "--signals") {
            ok = value(signals);
        } else if (arg == "--scheme") {
            ok = value(scheme);
        } else if (arg == "--scale") {
            ok = value(scale);
        } else if (arg == "--start-time") {
            ok = value(startTime);
        } else if (arg == "-o" || arg == "--output") {
            ok = value(output);
        } else if (arg.rfind("-", 0) == 0 || page) {
            error = "figure: unexpected argument " + quotedText(args[i]) + " (see tastmod figure --help)";
            return std::nullopt;
        } else {
            page = arg;
        }
        if (!ok)
            return std::nullopt;
    }

    if (!page) {
        error = "figure: which PAGE? " + namesOf(figurePages) + " or all";
        return std::nullopt;
    }
    if (*page == "all") {
        for (const auto& p : figurePages)
            request.pages.push_back(&p);
    } else if (const FigurePage* p = findByName(figurePages, *page)) {
        request.pages.push_back(p);
    } else {
        error = "figure: no page " + quotedText(*page) + "; the pages are " + namesOf(figurePages) + " and all";
        return std::nullopt;
    }
    // Every page in every scheme, unless a scheme is named.
    std::string schemeName = scheme.value_or(*page == "all" ? "all" : "white");
    if (schemeName == "all") {
        for (const auto& s : figureSchemes)
            request.schemes.push_back(&s);
    } else if (const FigureScheme* s = findByName(figureSchemes, schemeName)) {
        request.schemes.push_back(s);
    } else {
        error = "figure: no scheme " + quotedText(schemeName) + "; the schemes are " + namesOf(figureSchemes) + " and all";
        return std::nullopt;
    }
    if (signals) {
        request.signals = parseFigureSignals(*signals);
        if (!request.signals) {
            error = "figure: --signals takes two groups of eight 0 or 1, as 10110010,01101100, not " +
                    quotedText(*signals);
            return std::nullopt;
        }
    }
    bool onePage = request.pages.size() == 1;
    if ((request.prepared || signals) && onePage && !request.pages.front()->demonstration) {
        error = "figure: --signals and --prepared are for the pages ask, fsk and qpsk";
        return std::nullopt;
    }
    if (scale) {
        auto k = parseWholeNumber(*scale, 1, 8);
        if (!k) {
            error = "figure: --scale takes a whole number from 1 to 8, not " + quotedText(*scale);
            return std::nullopt;
        }
        request.scale = *k;
    }
    request.startOfDaySeconds = secondsSinceMidnightNow();
    if (startTime) {
        auto t = parseStartTime(*startTime);
        if (!t) {
            error = "figure: --start-time takes HH:MM:SS, not " + quotedText(*startTime);
            return std::nullopt;
        }
        request.startOfDaySeconds = *t;
    }
    if (!output || output->empty()) {
        error = "figure: where to? -o FILE.png (a folder for several figures)";
        return std::nullopt;
    }
    request.output = *output;
    return request;
}

namespace {

// Runs the program on the headless runner until the script ends; nullopt if it failed.
bool runToFigure(const std::string& text, double startOfDaySeconds, Screen& screen, std::string& error)
{
    auto script = parseScript(text, error);
    if (!script)
        return false;
    HeadlessBackend backend(screen, std::move(*script), startOfDaySeconds);
    Platform platform(screen, backend);
    Program program(platform);
    try {
        program.programStart();
    } catch (const ProgramExit& e) {
        if (e.status != 0)
            error = "the program ended with status " + std::to_string(e.status);
        return e.status == 0;
    } catch (const std::bad_alloc&) {
        throw;   // said as such by the caller
    } catch (const std::exception& e) {
        error = std::string("internal error: ") + e.what();
        return false;
    }
    return true;
}

} // namespace

int runFigureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    bool help = false;
    std::string error;
    auto request = parseFigureArguments(args, help, error);
    if (help) {
        out << figureUsageText;
        out.flush();
        if (out)
            return 0;
        err << "tastmod: cannot write the help text to standard output\n";
        return 1;
    }
    if (!request) {
        err << "tastmod: " << error << '\n';
        return 2;
    }

    // Several figures go into a folder; so does one figure whose -o is a folder or ends with a
    // slash, which asks for the folder to be made.
    std::error_code ec;
    bool several = request->pages.size() * request->schemes.size() > 1;
    bool namedAsFolder = request->output.back() == '/';
    bool intoFolder = several || namedAsFolder || fs::is_directory(request->output, ec);
    if (intoFolder && !fs::is_directory(request->output, ec)) {
        if (!namedAsFolder) {
            err << "tastmod: figure: several figures need a folder for -o, and " << quotedText(request->output)
                << " is none (end it with / to have it made)\n";
            return 2;
        }
        if (!fs::create_directories(request->output, ec) && !fs::is_directory(request->output)) {
            err << "tastmod: cannot make the folder " << quotedText(request->output) << ": "
                << (ec ? ec.message() : std::string("a file of that name is in the way")) << '\n';
            return 1;
        }
    }

    for (const FigurePage* page : request->pages) {
        for (const FigureScheme* scheme : request->schemes) {
            bool prepared = request->prepared && page->demonstration;
            std::string script = figureScript(*page, *scheme, request->signals, prepared);
            // The figure at the end of the script or half a blink later, whichever shows the page's
            // blinking key symbol. The menu's prompt shows in either half, and F12 stops the blink.
            Screen screen;
            std::vector<std::string> moments = {""};
            if (page->demonstration && !prepared)
                moments.push_back(" wait:" + std::to_string(pageBlinkHalfSeconds));
            std::string path = request->output;
            if (intoFolder)
                path = (fs::path(request->output) / (std::string(page->name) + "-" + std::string(scheme->name) + ".png"))
                           .string();
            try {
                for (const std::string& later : moments) {
                    Screen candidate;
                    if (!runToFigure(script + later, request->startOfDaySeconds, candidate, error)) {
                        err << "tastmod: figure " << page->name << ": " << error << '\n';
                        return 1;
                    }
                    if (later.empty() || showsMoreOfTheBlink(candidate, screen))
                        screen = candidate;
                }
                if (!writePng(screenImage(screen, request->scale), path, error)) {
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
    return 0;
}

} // namespace tastmod
