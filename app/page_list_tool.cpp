// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: the lists of the pages that the program's files outside the program hold, made
// from the page registry.
//   tastmod_page_list fill TEMPLATE OUT   the template with each {PAGE_...} word replaced, and
//                                         each line with {PAGE_LABEL} once for every page (the
//                                         man page, the desktop entry, the AppStream metadata)
//   tastmod_page_list json OUT            the pages as JSON for the browser page's key bar
#include "app/figure_pages.h"
#include "app/page_names.h"
#include "pages/page_registry.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tastmod {
namespace {

// A name in roff's bold, its hyphens as minus signs: \fBprint\-notes\fP.
std::string roffBold(std::string_view word)
{
    std::string text = "\\fB";
    for (char c : word)
        text += c == '-' ? std::string("\\-") : std::string(1, c);
    return text + "\\fP";
}

std::string roffName(const PageRecord& page) { return roffBold(page.name); }
std::string roffKey(const PageRecord& page) { return roffBold(pageKey(page)); }
std::string roffKeyAndLabel(const PageRecord& page) { return roffKey(page) + " " + pageLabel(page); }

// The figure command's screens besides the pages, as the man page lists them.
std::string roffFigureNames()
{
    std::string text;
    for (const FigurePage& page : figurePages())
        text += (text.empty() ? "" : ", ") + roffBold(page.name);
    return text;
}

// The labels as a desktop entry lists keywords: "ASK;...;QPSK".
std::string keywords()
{
    std::string text;
    for (const RegisteredPage& page : pageRegistry)
        text += (text.empty() ? "" : ";") + pageLabel(page.record);
    return text;
}

// The words of a template and what stands for them.
std::vector<std::pair<std::string, std::string>> templateWords()
{
    return {
        {"{PAGE_LABELS}", listedPages(pageLabel, " and ")},         // ASK, ... and QPSK
        {"{PAGE_LABELS_DE}", listedPages(pageLabel, " und ")},      // ASK, ... und QPSK
        {"{PAGE_KEYWORDS}", keywords()},                            // ASK;...;QPSK
        {"{PAGE_KEYS}", listedPages(roffKey, " and ")},             // 1, ... and 3
        {"{PAGE_MENU_KEYS}", listedPages(roffKeyAndLabel, ", ")},   // 1 ASK, ..., 3 QPSK
        {"{PAGE_NAMES}", listedPages(roffName, ", ")},              // ask, ..., qpsk
        {"{PAGE_NAMES_OR}", listedPages(roffName, " or ")},         // ask, ... or qpsk
        {"{FIGURE_PAGES}", roffFigureNames()},                      // menu, ask, ..., print-notes
    };
}

std::string replaced(std::string text, std::string_view word, const std::string& value)
{
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + value.size()))
        text.replace(at, word.size(), value);
    return text;
}

std::string filled(const std::string& text)
{
    std::string out;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find('\n', from);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(from, end - from);
        from = end;
        if (line.find("{PAGE_LABEL}") != std::string::npos) {
            for (const RegisteredPage& page : pageRegistry)
                out += replaced(line, "{PAGE_LABEL}", pageLabel(page.record));
            continue;
        }
        for (const auto& [word, value] : templateWords())
            line = replaced(line, word, value);
        out += line;
    }
    return out;
}

// A JavaScript string: the names and labels are letters, digits and hyphens.
std::string jsonText(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string pagesJson()
{
    std::string text = "[\n";
    for (std::size_t i = 0; i < pageRegistry.size(); ++i) {
        const PageRecord& page = pageRegistry[i].record;
        text += "  {\"key\": " + jsonText(pageKey(page)) + ", \"name\": " + jsonText(page.name) +
                ", \"label\": " + jsonText(pageLabel(page)) + "}" + (i + 1 < pageRegistry.size() ? ",\n" : "\n");
    }
    return text + "]\n";
}

bool readWhole(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return static_cast<bool>(in);
}

bool writeWhole(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

} // namespace
} // namespace tastmod

int main(int argc, char** argv)
{
    using namespace tastmod;
    const std::string mode = argc > 1 ? argv[1] : "";
    std::string text;
    if (mode == "fill" && argc == 4) {
        if (!readWhole(argv[2], text)) {
            std::cerr << "tastmod_page_list: cannot read " << argv[2] << '\n';
            return 1;
        }
        text = filled(text);
    } else if (mode == "json" && argc == 3) {
        text = pagesJson();
    } else {
        std::cerr << "usage: tastmod_page_list fill TEMPLATE OUT | json OUT\n";
        return 2;
    }
    if (!writeWhole(argv[argc - 1], text)) {
        std::cerr << "tastmod_page_list: cannot write " << argv[argc - 1] << '\n';
        return 1;
    }
    return 0;
}
