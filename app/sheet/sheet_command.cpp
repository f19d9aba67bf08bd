// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet/sheet_command.h"

#include "app/command_line.h"
#include "app/command_options.h"
#include "app/figure_exercises.h"
#include "app/figure_image.h"
#include "app/figure_pages.h"
#include "app/figure_panels.h"
#include "app/figure_screen.h"
#include "app/sheet/sheet_captions.h"
#include "app/sheet/sheet_pdf.h"
#include "app/sheet_program.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/output_file.h"
#include "platform/headless/quoting.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>

namespace tastmod {

namespace {

// The pages a sheet can show: the demonstration pages, in the order of the menu.
std::vector<FigurePage> sheetPages()
{
    std::vector<FigurePage> pages;
    for (const FigurePage& page : figurePages())
        if (page.demonstration)
            pages.push_back(page);
    return pages;
}

// A title is one line of UTF-8 text without control characters, short enough for a header.
bool isTitle(const std::string& text)
{
    if (text.size() > 200)
        return false;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size() || (length == 1 && (c < 0x20 || c == 0x7f)))
            return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
                return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

} // namespace

std::optional<SheetRequest> parseSheetArguments(const std::vector<std::string>& args, bool& help, std::string& error)
{
    SheetRequest request;
    std::optional<std::string> pages, exercise, count, scheme, panel, startTime, paper, title, output, lang;
    std::vector<std::string> signals;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            inlineValue = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
        }
        auto take = [&](std::string& slot) {
            if (inlineValue) {
                slot = *inlineValue;
            } else if (i + 1 < args.size()) {
                slot = args[++i];
            } else {
                error = "sheet: option " + arg + " needs a value (see tastmod sheet --help)";
                return false;
            }
            return true;
        };
        auto value = [&](std::optional<std::string>& slot) {
            if (slot) {
                error = "sheet: option " + arg + " given twice";
                return false;
            }
            slot.emplace();
            return take(*slot);
        };
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            help = true;
            return std::nullopt;
        } else if (arg == "--exercise") {
            ok = value(exercise);
        } else if (arg == "--count") {
            ok = value(count);
        } else if (arg == "--signals") {
            ok = take(signals.emplace_back());
        } else if (arg == "--scheme") {
            ok = value(scheme);
        } else if (arg == "--panel") {
            ok = value(panel);
        } else if (arg == "--start-time") {
            ok = value(startTime);
        } else if (arg == "--paper") {
            ok = value(paper);
        } else if (arg == "--title") {
            ok = value(title);
        } else if (arg == "--lang") {
            ok = value(lang);
        } else if (arg == "-o" || arg == "--output") {
            ok = value(output);
        } else if ((arg.rfind("-", 0) == 0 && arg != "-") || pages) {
            error = "sheet: unexpected argument " + quotedText(args[i]) + " (see tastmod sheet --help)";
            return std::nullopt;
        } else {
            pages = arg;
        }
        if (!ok)
            return std::nullopt;
    }

    if (!pages) {
        error = "sheet: which PAGES? " + namesOf(sheetPages()) + ", or several with commas";
        return std::nullopt;
    }
    for (std::size_t from = 0;;) {
        std::size_t comma = pages->find(',', from);
        std::string name = pages->substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const FigurePage* page = findByName(figurePages(), name);
        if (!page || !page->demonstration) {
            error = "sheet: no page " + quotedText(name) + " in " + quotedText(*pages) + "; the pages are " +
                    namesOf(sheetPages());
            return std::nullopt;
        }
        request.pages.push_back(page);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    request.exercise = findByName(figureExercises, exercise.value_or("curves"));
    if (!request.exercise) {
        error = "sheet: no exercise " + quotedText(*exercise) + "; the exercises are " + namesOf(figureExercises);
        return std::nullopt;
    }
    if (scheme && !(request.scheme = findByName(colourSchemes, *scheme))) {
        error = "sheet: no scheme " + quotedText(*scheme) + "; the schemes are " + namesOf(colourSchemes);
        return std::nullopt;
    }
    if (panel && !(request.panel = findByName(figurePanels, *panel))) {
        error = "sheet: no panel " + quotedText(*panel) + "; the panels are " + namesOf(figurePanels);
        return std::nullopt;
    }
    if (request.panel && request.exercise->parts != PictureParts{} && request.panel->name != "oscillograms") {
        error = "sheet: the panel " + quotedText(request.panel->name) +
                " holds no bits or curves; an exercise needs the whole page or the panel oscillograms";
        return std::nullopt;
    }
    if (paper && !(request.paper = findByName(sheetPapers, *paper))) {
        error = "sheet: no paper " + quotedText(*paper) + "; the papers are " + namesOf(sheetPapers);
        return std::nullopt;
    }
    if (count) {
        auto n = parseWholeNumber(*count, 1, mostExercises);
        if (!n) {
            error = "sheet: --count takes a whole number from 1 to " + std::to_string(mostExercises) + ", not " +
                    quotedText(*count);
            return std::nullopt;
        }
        request.count = *n;
    }
    for (const std::string& text : signals) {
        auto parsed = parseFigureSignals(text);
        if (!parsed) {
            error = "sheet: --signals takes two groups of eight 0 or 1, as 10110010,01101100, not " + quotedText(text);
            return std::nullopt;
        }
        request.signals.push_back(*parsed);
    }
    if (!signals.empty()) {
        if (count && request.count != static_cast<int>(signals.size())) {
            error = "sheet: --count " + *count + " but " + std::to_string(signals.size()) +
                    " --signals; give one or the other";
            return std::nullopt;
        }
        if (signals.size() > static_cast<std::size_t>(mostExercises)) {
            error = "sheet: at most " + std::to_string(mostExercises) + " --signals";
            return std::nullopt;
        }
        request.count = static_cast<int>(signals.size());
    }
    request.startOfDaySeconds = secondsSinceMidnightNow();
    if (startTime) {
        auto t = parseStartTime(*startTime);
        if (!t) {
            error = "sheet: --start-time takes HH:MM:SS, not " + quotedText(*startTime);
            return std::nullopt;
        }
        request.startOfDaySeconds = *t;
    }
    if (lang && !(request.language = findByName(languages, *lang))) {
        error = "sheet: --lang takes " + namesOf(languages) + ", not " + quotedText(*lang);
        return std::nullopt;
    }
    request.title = sheetWords(TextKey::sheetDefaultTitle, *request.language);
    if (title) {
        if (!isTitle(*title)) {
            error = "sheet: --title takes one line of text (UTF-8, at most 200 bytes), not " + quotedText(*title);
            return std::nullopt;
        }
        request.title = *title;
    }
    if (!output || output->empty()) {
        error = "sheet: where to? -o FILE.pdf";
        return std::nullopt;
    }
    request.output = *output;
    return request;
}

namespace {

// The figure of one exercise or key, cut to the panel when one is asked for.
bool figureImage(const SheetRequest& request, const FigurePage& page, const FigureSignals& signals,
                 const PictureParts& parts, IndexedImage& image, std::string& error)
{
    FigureShot shot;
    shot.page = &page;
    shot.scheme = request.scheme;
    shot.signals = signals;
    shot.prepared = true;
    shot.parts = parts;
    shot.startOfDaySeconds = request.startOfDaySeconds;
    shot.language = request.language;
    Screen screen;
    if (!makeFigureScreen(shot, screen, error))
        return false;
    image = screenImage(screen);
    if (request.panel)
        image = cropImage(image, request.panel->x, request.panel->y, request.panel->width, request.panel->height);
    return true;
}

// The signals of exercise `number` (from 1): as given, or renewed at random from the start time
// plus number - 1 seconds, moving on by 100 s at a time until they differ from all before.
bool exerciseSignals(const SheetRequest& request, const FigurePage& page, int number,
                     std::set<std::string>& used, FigureSignals& signals, std::string& error)
{
    if (!request.signals.empty()) {
        signals = request.signals[static_cast<std::size_t>(number - 1) % request.signals.size()];
        return true;
    }
    double start = request.startOfDaySeconds + number - 1;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        FigureShot shot;
        shot.page = &page;
        shot.scheme = request.scheme;
        shot.prepared = true;
        shot.startOfDaySeconds = std::fmod(start + attempt * mostExercises, 86400.0);
        Screen screen;
        if (!makeFigureScreen(shot, screen, error, &signals))
            return false;
        if (used.insert(signals.a + signals.b).second)
            return true;
    }
    return true;   // all tried were used already; a repeat is better than no sheet
}

} // namespace

int runSheetCommand(const std::vector<std::string>& args, TextOutput& out, TextOutput& err)
{
    bool help = false;
    std::string error;
    auto request = parseSheetArguments(args, help, error);
    if (help) {
        out << sheetUsageText;
        out.flush();
        return out ? 0 : 1;
    }
    if (!request) {
        err << "tastmod: " << error << '\n';
        return 2;
    }

    bool exercises = request->exercise->parts != PictureParts{};
    bool portrait = request->panel != nullptr;
    std::vector<SheetPage> sheet, solutions;
    std::set<std::string> used;
    int number = 0;
    for (const FigurePage* page : request->pages) {
        for (int i = 1; i <= request->count; ++i) {
            ++number;
            SheetFigure figure;
            figure.page = page;
            figure.scheme = request->scheme->name;
            figure.panel = request->panel ? request->panel->name : std::string_view{};
            figure.exercise = request->exercise->name;
            figure.language = request->language;
            if (!exerciseSignals(*request, *page, request->signals.empty() ? number : i, used, figure.signals, error)) {
                err << "tastmod: sheet " << page->name << ": " << error << '\n';
                return 1;
            }
            SheetPage shown;
            shown.portrait = portrait;
            shown.header = request->title;
            if (!figureImage(*request, *page, figure.signals, request->exercise->parts, shown.figure, error)) {
                err << "tastmod: sheet " << page->name << ": " << error << '\n';
                return 1;
            }
            shown.caption = sheetCaption(figure, exercises ? SheetPart::Exercise : SheetPart::Figure, number);
            sheet.push_back(std::move(shown));
            if (!exercises)
                continue;
            SheetPage key;
            key.portrait = portrait;
            key.header = solutionsHeader(request->title, *request->language);
            if (!figureImage(*request, *page, figure.signals, PictureParts{}, key.figure, error)) {
                err << "tastmod: sheet " << page->name << ": " << error << '\n';
                return 1;
            }
            key.caption = sheetCaption(figure, SheetPart::Solution, number);
            solutions.push_back(std::move(key));
        }
    }
    // The answer keys after all the exercises, in the same order.
    for (SheetPage& key : solutions)
        sheet.push_back(std::move(key));

    std::string pdf;
    if (!makeSheetPdf(*request->paper, request->title, sheet, pdf, error, *request->language)) {
        err << "tastmod: " << error << '\n';
        return 1;
    }
    if (!writeTextFile(request->output, pdf, error)) {
        err << "tastmod: " << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace tastmod
