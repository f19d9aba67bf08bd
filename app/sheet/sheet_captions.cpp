// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet/sheet_captions.h"

#include "pages/page_registry.h"

#include <array>

namespace tastmod {
namespace {

// Builds the texts of a worksheet by looking up text keys in a language and converting them from
// code page 437 to UTF-8. sheetCaption puts a caption together from the page's registry record,
// the figure's panel, its signals and its exercise, while small tables turn the names of panels
// and tasks into text keys. sheetWords is the one place where the conversion happens, so the other
// functions join strings that are already UTF-8.
struct NamedWords {
    std::string_view name;
    TextKey words;
};

// "phasors" has no row, since its words depend on the page: sheetCaption takes them from the
// record's upperRightPanel.
constexpr std::array<NamedWords, 3> panelWords{{
    {"circuit", TextKey::sheetPanelCircuit},
    {"oscillograms", TextKey::sheetPanelOscillograms},
    {"notes", TextKey::sheetPanelNotes},
}};

constexpr std::array<NamedWords, 2> tasks{{
    {"curves", TextKey::sheetTaskCurves},
    {"bits", TextKey::sheetTaskBits},
}};

// A name without a row is returned unchanged, so the caption shows the bare name instead of
// failing.
template <class Table>
std::string wordsFor(const Table& table, std::string_view name, const Language& language)
{
    for (const auto& entry : table)
        if (entry.name == name)
            return sheetWords(entry.words, language);
    return std::string(name);
}

// The reference points into the registry itself. A name that is not found gives the first page's
// record.
const PageRecord& recordOf(std::string_view page)
{
    for (const RegisteredPage& entry : pageRegistry)
        if (entry.record.name == page)
            return entry.record;
    return pageRegistry.front().record;
}

} // namespace

std::string sheetWords(TextKey key, const Language& language)
{
    return cp437ToUtf8((*language.texts)[textIndex(key)]);
}

std::vector<std::string> sheetCaption(const SheetFigure& figure, SheetPart part, int number)
{
    const Language& language = *figure.language;
    auto words = [&](TextKey key) { return sheetWords(key, language); };
    const PageRecord& page = recordOf(figure.page->name);
    std::string kind = words(part == SheetPart::Exercise   ? TextKey::sheetExercise
                             : part == SheetPart::Solution ? TextKey::sheetSolution
                                                           : TextKey::sheetFigure) +
                       " ";
    std::string first = kind + std::to_string(number) + " — " + words(page.sheetTitle);
    if (!figure.panel.empty())
        first += " (" +
                 (figure.panel == "phasors" ? words(page.upperRightPanel) : wordsFor(panelWords, figure.panel, language)) +
                 ")";
    // Only the oscillograms show the signals; the other panels are the same for all of them.
    bool showsSignals = figure.panel.empty() || figure.panel == "oscillograms";
    // The signals are the answer to an exercise on the bits, so the caption asks for them here;
    // the Solution part of the same figure prints them.
    if (showsSignals && part == SheetPart::Exercise && figure.exercise == "bits")
        first += ": " + words(TextKey::sheetSignalsWanted);
    else if (showsSignals)
        first += ": " + words(TextKey::sheetSignalA) + " = " + figure.signals.a +
                 (page.signals == 2 ? ", " + words(TextKey::sheetSignalB) + " = " + figure.signals.b : "");
    std::vector<std::string> lines = {first};
    if (part == SheetPart::Exercise)
        lines.push_back(wordsFor(tasks, figure.exercise, language));
    // The rule of every curve to draw, a line or two.
    if (part == SheetPart::Exercise && figure.exercise == "curves") {
        // The rule is one text with line breaks inside, and each of its lines becomes a caption
        // line. For "a\nb" the first pass takes "a" and moves `from` to 2; the second finds no
        // break, takes "b" and stops.
        const std::string rule = words(page.sheetRule);
        for (std::size_t from = 0;;) {
            const std::size_t end = rule.find('\n', from);
            lines.push_back(rule.substr(from, end - from));
            if (end == std::string::npos)
                break;
            from = end + 1;
        }
    }
    return lines;
}

std::string solutionsHeader(const std::string& title, const Language& language)
{
    return title + " — " + sheetWords(TextKey::sheetSolutions, language);
}

} // namespace tastmod
