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
#include "app/sheet/sheet_fonts.h"
#include "app/sheet/sheet_pdf.h"
#include "app/sheet/sheet_title.h"
#include "app/sheet_options.h"
#include "app/sheet_program.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/output_file.h"
#include "platform/headless/quoting.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <filesystem>
#include <new>
#include <set>
#include <unistd.h>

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

} // namespace

// Turns the words of the command line into a checked request. The first fault found ends the work
// with one line in `error`. The order of the checks matters where one value builds on another: the
// language comes before the default title, and the signals before the total number of exercises.
std::optional<SheetRequest> parseSheetArguments(const std::vector<std::string>& args, bool& help, std::string& error)
{
    SheetRequest request;
    SheetWords words;
    if (!readSheetWords(args, words, help, error))
        return std::nullopt;
    // The names are references into `words`, so they are valid only as long as it is.
    auto& [pages, exercise, count, scheme, panel, startTime, paper, title, output, imageScale, answers, lang,
           signals] = words;

    // The title first: a sheet is never made for a title it cannot print.
    if (title) {
        std::string fault = titleFault(*title);
        if (!fault.empty()) {
            error = "sheet: --title takes one line of text (UTF-8, at most " + std::to_string(mostTitleBytes) +
                    " bytes), not " + quotedText(*title) + ": " + fault;
            return std::nullopt;
        }
        request.title = *title;
    }
    // The assignment happens only when --lang was given; otherwise the request keeps its default
    // language. The same pattern serves the scheme, panel and paper below.
    if (lang && !(request.language = findByName(languages, *lang))) {
        error = "sheet: --lang takes " + namesOf(languages) + ", not " + quotedText(*lang);
        return std::nullopt;
    }
    // The default title is looked up only now because it depends on the language just chosen.
    if (!title)
        request.title = sheetWords(TextKey::sheetDefaultTitle, *request.language);
    if (!pages) {
        error = "sheet: which PAGES? " + namesOf(sheetPages()) + ", or several with commas";
        return std::nullopt;
    }
    // Cuts the list at its commas: "a,b" gives "a", then "b". The order is kept, and a page named
    // twice is taken twice.
    for (std::size_t from = 0;;) {
        std::size_t comma = pages->find(',', from);
        std::string name = pages->substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        // Looked up in figurePages(), not in sheetPages(): the latter returns copies that would be
        // gone while request.pages still pointed at them.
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
    // PictureParts{} stands for the full picture. An exercise that leaves something out needs a
    // picture in which that part would appear, so the other panels are refused.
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
        auto n = wholeNumberOption("sheet: ", "--count", *count, 1, mostExercises, error);
        if (!n)
            return std::nullopt;
        request.count = *n;
    }
    for (const std::string& text : signals) {
        auto parsed = signalsOption("sheet: ", text, error);
        if (!parsed)
            return std::nullopt;
        request.signals.push_back(*parsed);
    }
    // Given signals set the count themselves. Two --signals agree with --count 2 or with no
    // --count at all, while --count 3 is refused.
    if (!signals.empty()) {
        if (count && request.count != static_cast<int>(signals.size())) {
            error = "sheet: --count " + *count + " but " + std::to_string(signals.size()) +
                    " --signals; give one or the other";
            return std::nullopt;
        }
        // Checked here because a count taken from the signals has not passed the range check that
        // --count goes through.
        if (signals.size() > static_cast<std::size_t>(mostExercises)) {
            error = "sheet: at most " + std::to_string(mostExercises) + " --signals";
            return std::nullopt;
        }
        request.count = static_cast<int>(signals.size());
    }
    // The time is taken once and kept in the request, so an exercise and its key are drawn from
    // the same start time.
    request.startOfDaySeconds = secondsSinceMidnightNow();
    if (startTime) {
        auto t = startTimeOption("sheet: ", *startTime, error);
        if (!t)
            return std::nullopt;
        request.startOfDaySeconds = *t;
    }
    // The count applies to each page: 3 pages with --count 4 make 12 exercises. The keys are not
    // included in this limit.
    std::size_t total = request.pages.size() * static_cast<std::size_t>(request.count);
    if (total > static_cast<std::size_t>(mostSheetExercises)) {
        error = "sheet: at most " + std::to_string(mostSheetExercises) + " exercises in one sheet, not " +
                std::to_string(total) + " (" + std::to_string(request.pages.size()) + " pages x " +
                std::to_string(request.count) + ")";
        return std::nullopt;
    }
    if (imageScale) {
        auto k = wholeNumberOption("sheet: ", "--image-scale", *imageScale, 1, mostImageScale, error);
        if (!k)
            return std::nullopt;
        request.imageScale = *k;
    }
    if (!output || output->empty()) {
        error = "sheet: where to? -o FILE.pdf";
        return std::nullopt;
    }
    request.output = *output;
    if (answers) {
        if (answers->empty()) {
            error = "sheet: --answers takes a file for the answer keys, KEYS.pdf";
            return std::nullopt;
        }
        if (request.exercise->parts == PictureParts{}) {
            error = "sheet: --answers is for exercises; --exercise none has no answer keys";
            return std::nullopt;
        }
        // Compares the spelling only; runSheetCommand asks sameOutputFile later, before it opens
        // the two files.
        if (*answers == request.output) {
            error = "sheet: --answers and -o name the same file " + quotedText(*answers);
            return std::nullopt;
        }
        request.answers = *answers;
    }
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
    // A panel is cut out of the finished screen, so the whole page is drawn even when only one
    // part of it is wanted.
    image = request.panel ? screenPart(screen, request.panel->area.x, request.panel->area.y,
                                       request.panel->area.width, request.panel->area.height)
                          : screenImage(screen);
    return true;
}

// The signals of exercise `number` (from 1): as given, or renewed at random from the start time
// plus number - 1 seconds, moving on by 100 s at a time until they differ from all before.
bool exerciseSignals(const SheetRequest& request, const FigurePage& page, int number,
                     std::set<std::string>& used, FigureSignals& signals, std::string& error)
{
    if (!request.signals.empty()) {
        // With given signals `number` counts within one page, so the first exercise of each page
        // gets the first pair.
        signals = request.signals[static_cast<std::size_t>(number - 1) % request.signals.size()];
        return true;
    }
    double start = request.startOfDaySeconds + number - 1;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        FigureShot shot;
        shot.page = &page;
        shot.scheme = request.scheme;
        shot.prepared = true;
        // The remainder keeps the time within one day: a start at 86399 s gives exercise 2 the
        // time 86400, which becomes 0.
        shot.startOfDaySeconds = std::fmod(start + attempt * mostExercises, 86400.0);
        Screen screen;
        // The screen drawn here is thrown away; the call is made for the signals it hands back
        // through its last argument. figureImage draws the picture afterwards.
        if (!makeFigureScreen(shot, screen, error, &signals))
            return false;
        // Both signals joined form the key, and insert reports whether it is new. The set is
        // shared by all pages of the sheet, so pairs are kept from repeating across pages as well.
        if (used.insert(signals.a + signals.b).second)
            return true;
    }
    return true;   // all tried were used already; a repeat is better than no sheet
}

// One PDF of the sheet, from its open file to its last page.
struct SheetFile {
    SheetFile(const SheetRequest& request, const std::string& path) : path(path), pdf(*request.paper, request.imageScale) {}
    std::string path;
    OutputFile file;
    // Declared after `file` so that it is destroyed first, while the stream it was started on
    // still exists.
    SheetPdf pdf;
};

// "Aufgabe 1 — Seite 1 von 3", in the sheet's language.
std::string pageNumber(const std::string& what, int page, int pages, const Language& language)
{
    return what + " — " + sheetWords(TextKey::sheetPage, language) + " " + std::to_string(page) + " " +
           sheetWords(TextKey::sheetPageOf, language) + " " + std::to_string(pages);
}

} // namespace

// Makes the worksheet in stages: read the arguments, check title and outputs, open the files, draw
// the exercises, draw the keys, then finish and commit. It returns 2 when the request itself is
// refused and 1 when the work fails later. Until the commits at the end, nothing is put under its
// final name.
int runSheetCommand(const std::vector<std::string>& args, TextOutput& out, TextOutput& err)
{
    bool help = false;
    std::string error;
    auto request = parseSheetArguments(args, help, error);
    // Asked before the request is tested, because a call for help need not leave a usable request.
    if (help) {
        return written(out << sheetUsageText(), "the help text", err);
    }
    if (!request) {
        err << "tastmod: " << error << '\n';
        return 2;
    }
    {
        // The fonts live in a block of their own, so they are released before the drawing starts.
        SheetFonts fonts;
        if (auto missing = fonts.firstUnshown(request->title)) {
            char code[16];
            // At least four hexadecimal digits, more when the character needs them, as in U+1F600.
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*missing));
            err << "tastmod: sheet: no installed font shows " << code << " of the title " << quotedText(request->title)
                << '\n';
            return 2;
        }
    }
    const bool separateKeys = !request->answers.empty();
    // Without --answers the second path is empty, which never equals "-", so the loop needs no
    // separate case for it.
    for (const std::string* path : {&request->output, &request->answers}) {
        if (*path == "-" && ::isatty(STDOUT_FILENO)) {
            err << "tastmod: sheet: standard output is a terminal, which shows no PDF; send it into a file or a pipe\n";
            return 2;
        }
    }
    if (separateKeys) {
        std::error_code ec;
        // The form with `ec` does not throw. A path that cannot be examined counts as no folder
        // here, and opening it below reports the trouble.
        if (std::filesystem::is_directory(request->answers, ec)) {
            err << "tastmod: sheet: --answers takes a file, and " << quotedText(request->answers) << " is a folder\n";
            return 2;
        }
        if (sameOutputFile(request->output, request->answers)) {
            err << "tastmod: sheet: --answers and -o name the same file " << quotedText(request->answers) << '\n';
            return 2;
        }
    }

    // Both files are opened before the work, so that a place that cannot be written is said at
    // once; they are renamed into place only when both are complete.
    SheetFile sheet(*request, request->output);
    std::optional<SheetFile> keys;
    if (separateKeys)
        keys.emplace(*request, request->answers);
    // The second pointer is null when there is no file for the keys. The PDF is started only after
    // its file has opened, since it writes to that file's stream.
    for (SheetFile* file : {&sheet, keys ? &*keys : nullptr}) {
        if (file && (!file->file.open(file->path, error) || !file->pdf.start(file->file.stream(), request->title, error))) {
            err << "tastmod: " << error << '\n';
            return 1;
        }
    }

    const Language& language = *request->language;
    const bool exercises = request->exercise->parts != PictureParts{};
    const int total = static_cast<int>(request->pages.size()) * request->count;
    // Only the out-of-memory message uses this total. With 3 pages and a count of 2 it is 12 when
    // the keys follow in the same file, and 6 when they have their own.
    const int sheetPages = exercises && !separateKeys ? 2 * total : total;
    // Counts the pages handed to the sheet's file. From here on the name hides the function
    // written() used for the help text above.
    int written = 0;
    // Each page is drawn and written as it comes; a lack of memory names the page.
    auto addPage = [&](SheetFile& file, SheetPage& page, int number) {
        // A lack of memory arrives in two ways, as an exception or through outOfMemory(); both
        // fall through to the one message below the block.
        try {
            if (file.pdf.addPage(page, error))
                return true;
            if (!file.pdf.outOfMemory()) {
                if (file.pdf.writeFailed()) {
                    // The PDF keeps the errno of its failed write; it is put back here because
                    // other calls may have changed errno since.
                    errno = file.pdf.writeErrno();
                    file.file.writeFailed(error);
                }
                err << "tastmod: " << error << '\n';
                return false;
            }
        } catch (const std::bad_alloc&) {
        }
        err << "tastmod: not enough memory for the worksheet " << quotedText(file.path) << " (page " << number
            << " of " << (&file == &sheet ? sheetPages : total) << ")\n";
        return false;
    };
    auto figureOf = [&](const FigurePage& page, const FigureSignals& signals, const PictureParts& parts,
                        SheetPage& shown) {
        if (figureImage(*request, page, signals, parts, shown.figure, error))
            return true;
        err << "tastmod: sheet " << page.name << ": " << error << '\n';
        return false;
    };

    // What the key needs later: the same figure with its signals, and the exercise's number. The
    // picture is not kept but drawn again for the key, so memory does not grow by an image for
    // each exercise.
    struct Exercise {
        SheetFigure figure;
        int number;
    };
    std::vector<Exercise> done;
    std::set<std::string> used;
    // Runs on across the pages, while `i` starts again at 1 for each of them.
    int number = 0;
    for (const FigurePage* page : request->pages) {
        for (int i = 1; i <= request->count; ++i) {
            ++number;
            SheetFigure figure;
            figure.page = page;
            figure.panel = request->panel ? request->panel->name : std::string_view{};
            figure.exercise = request->exercise->name;
            figure.language = request->language;
            // Random signals use the running number, so each exercise begins its search at its own
            // second. Given signals use `i`: with 2 pages and 2 pairs, exercise 3 is the first of
            // the second page and gets the first pair again.
            if (!exerciseSignals(*request, *page, request->signals.empty() ? number : i, used, figure.signals, error)) {
                err << "tastmod: sheet " << page->name << ": " << error << '\n';
                return 1;
            }
            SheetPage shown;
            shown.title = request->title;
            // `total` leaves out the keys, so with 6 exercises the third page says 3 of 6 even
            // when keys follow in the same file.
            shown.number = pageNumber(sheetWords(exercises ? TextKey::sheetExercise : TextKey::sheetFigure, language) +
                                          " " + std::to_string(number),
                                      number, total, language);
            if (exercises)
                shown.nameLine = sheetWords(TextKey::sheetNameLine, language);
            shown.caption = sheetCaption(figure, exercises ? SheetPart::Exercise : SheetPart::Figure, number);
            // The figure is drawn first; `written` goes up only when there is a page to add.
            if (!figureOf(*page, figure.signals, request->exercise->parts, shown) || !addPage(sheet, shown, ++written))
                return 1;
            if (exercises)
                done.push_back({figure, number});
        }
    }
    // The answer keys after all the exercises, in the same order, or in their own file.
    SheetFile& keyFile = keys ? *keys : sheet;
    // The keys are numbered from 1 again in their page line, wherever they are written. In a
    // shared file the message about memory goes on counting with `written` instead.
    int keyPage = 0;
    for (const Exercise& exercise : done) {
        SheetPage key;
        key.title = solutionsHeader(request->title, language);
        key.number = pageNumber(sheetWords(TextKey::sheetSolutions, language), ++keyPage, total, language);
        key.caption = sheetCaption(exercise.figure, SheetPart::Solution, exercise.number);
        // PictureParts{} draws the full picture, with the parts that the exercise left out, from
        // the signals stored with it.
        if (!figureOf(*exercise.figure.page, exercise.figure.signals, PictureParts{}, key) ||
            !addPage(keyFile, key, keys ? keyPage : ++written))
            return 1;
    }

    // Both PDFs are finished before either file is committed, so a failure in one leaves both
    // final names untouched.
    for (SheetFile* file : {&sheet, keys ? &*keys : nullptr}) {
        if (file && !file->pdf.finish(error)) {
            if (file->pdf.writeFailed()) {
                errno = file->pdf.writeErrno();
                file->file.writeFailed(error);
            }
            if (file->pdf.outOfMemory())
                err << "tastmod: not enough memory for the worksheet " << quotedText(file->path) << '\n';
            else
                err << "tastmod: " << error << '\n';
            return 1;
        }
    }
    // The keys are committed first; if that fails, the sheet is not committed either.
    if ((keys && !keys->file.commit(error)) || !sheet.file.commit(error)) {
        err << "tastmod: " << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace tastmod
