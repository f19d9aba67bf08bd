// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet/sheet_captions.h"

#include "pages/page_registry.h"

#include <array>

namespace tastmod {
namespace {

struct NamedWords {
    std::string_view name;
    std::string_view words;
};

constexpr std::array<NamedWords, 3> panelWords{{
    {"circuit", "Schaltungen"},
    {"oscillograms", "Oszillogramme"},
    {"notes", "Erläuterungen"},
}};

constexpr std::array<NamedWords, 2> tasks{{
    {"curves", "Zeichnen Sie zu jedem Bit die getastete Trägerschwingung ein."},
    {"bits", "Lesen Sie die Bits aus den Oszillogrammen ab und tragen Sie sie ein."},
}};

template <class Table>
std::string_view wordsFor(const Table& table, std::string_view name)
{
    for (const auto& entry : table)
        if (entry.name == name)
            return entry.words;
    return name;
}

const PageRecord& recordOf(std::string_view page)
{
    for (const RegisteredPage& entry : pageRegistry)
        if (entry.record.name == page)
            return entry.record;
    return pageRegistry.front().record;
}

} // namespace

std::vector<std::string> sheetCaption(const SheetFigure& figure, SheetPart part, int number)
{
    const PageRecord& page = recordOf(figure.page->name);
    std::string kind = part == SheetPart::Exercise ? "Aufgabe " : part == SheetPart::Solution ? "Lösung " : "Bild ";
    std::string first = kind + std::to_string(number) + " — " + std::string(page.sheetTitle);
    if (!figure.panel.empty())
        first += " (" +
                 std::string(figure.panel == "phasors" ? page.upperRightPanel : wordsFor(panelWords, figure.panel)) + ")";
    // Only the oscillograms show the signals; the other panels are the same for all of them.
    bool showsSignals = figure.panel.empty() || figure.panel == "oscillograms";
    if (showsSignals && part == SheetPart::Exercise && figure.exercise == "bits")
        first += ": PCM-Signale A und B gesucht";
    else if (showsSignals)
        first += ": PCM-Signal A = " + figure.signals.a + ", PCM-Signal B = " + figure.signals.b;
    std::vector<std::string> lines = {first};
    if (part == SheetPart::Exercise)
        lines.emplace_back(wordsFor(tasks, figure.exercise));
    if (part == SheetPart::Exercise && figure.exercise == "curves")
        lines.emplace_back(page.sheetRule);
    return lines;
}

std::string solutionsHeader(const std::string& title) { return title + " — Lösungen"; }

} // namespace tastmod
