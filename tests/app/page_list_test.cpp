// SPDX-License-Identifier: GPL-3.0-or-later
// Every list of the pages follows the page registry: the help of figure and sheet, the man page as
// built from desktop/tastmod.1.in, the page tables of the README and the user guide, and every
// text of the program, its page and its package that names the pages one after the other ("ASK,
// FSK and QPSK", "ASK - FSK - QPSK"), the screen texts of the language tables among them (the
// menu's title, the general notes). A new page in the registry makes each list that still names
// the old ones fail here, with the line to write.
#include "app/command_line.h"
#include "app/figure_command.h"
#include "app/figure_pages.h"
#include "app/sheet_options.h"
#include "pages/page_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

namespace fs = std::filesystem;

const fs::path pageListSourceDir = fs::path(TASTMOD_SCREENS_DIR).parent_path().parent_path();

std::string pageListFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> registeredNames()
{
    std::vector<std::string> names;
    for (const RegisteredPage& page : pageRegistry)
        names.emplace_back(page.record.name);
    return names;
}

std::string upperCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// "a, b, or c", each word wrapped in before and after.
std::string listed(const std::vector<std::string>& words, const std::string& before, const std::string& after,
                   const std::string& last)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? last : ", ";
        text += before + words[i] + after;
    }
    return text;
}

std::vector<std::string> figureNames()
{
    std::vector<std::string> names;
    for (const FigurePage& page : figurePages())
        names.push_back(page.name);
    return names;
}

std::string roffNames(std::vector<std::string> names)
{
    for (std::string& name : names) {
        std::string escaped;
        for (char c : name)
            escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        name = escaped;
    }
    return listed(names, "\\fB", "\\fP", ", ");
}

TEST(PageList, FigureHelpNamesTheRegisteredPages)
{
    std::string line = "  PAGE                  " + listed(figureNames(), "", "", ", ") + ", or all\n";
    EXPECT_NE(figureUsageText().find(line), std::string::npos) << "figure --help wants:\n" << line;
}

TEST(PageList, SheetHelpNamesTheRegisteredPages)
{
    std::string line = "  PAGES                 " + listed(registeredNames(), "", "", ", ") + ", or several with commas";
    EXPECT_NE(sheetUsageText().find(line), std::string::npos) << "sheet --help wants:\n" << line;
}

TEST(PageList, ManPageNamesTheRegisteredPages)
{
    std::string page = pageListFile(TASTMOD_MAN_PAGE);
    ASSERT_FALSE(page.empty());
    std::vector<std::string> keys, titles;
    for (const RegisteredPage& registered : pageRegistry) {
        keys.push_back(std::to_string(registered.record.menuChoice));
        titles.push_back(upperCase(std::string(registered.record.name)));
    }
    const std::string expected[] = {
        ".I PAGE\n" + roffNames(figureNames()) + ", or \\fBall\\fP.\n",
        ".I PAGES\n" + roffNames(registeredNames()) + ", or several with commas.\n",
        listed(keys, "\\fB", "\\fP", " and ") + " open the " + listed(titles, "", "", " and ") + " pages",
    };
    for (const std::string& text : expected)
        EXPECT_NE(page.find(text), std::string::npos) << TASTMOD_MAN_PAGE " wants:\n" << text;
}

// The table under the comment "page list" in the README and the user guide: a row for each page.
TEST(PageList, DocumentTablesHaveARowForEachPage)
{
    std::string rows;
    for (const RegisteredPage& page : pageRegistry)
        rows += "| `" + std::to_string(page.record.menuChoice) + "` | " + upperCase(std::string(page.record.name)) +
                " | `" + std::string(page.record.name) + "` |\n";
    for (const char* name : {"README.md", "docs/user-guide.md"}) {
        std::string text = pageListFile(pageListSourceDir / name);
        auto comment = text.find("<!-- page list:");
        ASSERT_NE(comment, std::string::npos) << name << " has no page list";
        auto header = text.find("|---|", comment);
        ASSERT_NE(header, std::string::npos) << name;
        auto first = text.find('\n', header) + 1;
        auto end = text.find("\n\n", first);
        EXPECT_EQ(text.substr(first, end + 1 - first), rows) << name;
    }
}

// Where a text names three or more pages one after the other ("ASK, FSK and QPSK", "ask, fsk, qpsk",
// "ASK - FSK - QPSK"), it names them all, in the menu's order. Two names are a comparison ("FSK /
// ASK and QPSK"), and names without blanks between them are a command's argument (ask,qpsk).
struct PageRun {
    std::vector<std::string> names;
    std::size_t line = 0;
};

// A word of a name: letters, digits and underscores, and a hyphen or a dot inside a word (2-ASK,
// ask-page.png), not one at its end (QPSK.).
bool isNameCharacter(const std::string& text, std::size_t i)
{
    auto alnum = [&](std::size_t at) { return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at])); };
    char c = text[i];
    return alnum(i) || c == '_' || ((c == '-' || c == '.') && alnum(i + 1));
}

std::vector<PageRun> pageRuns(std::string text, const std::vector<std::string>& names)
{
    // Roff's fonts and minus signs, Markdown's code marks.
    for (const char* mark : {"\\fB", "\\fP", "\\fI", "\\fR", "`"})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.erase(at, std::string(mark).size());
    for (auto at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
        text.erase(at, 1);

    struct Word {
        std::string name;
        std::size_t begin, end, line;
    };
    std::vector<Word> words;
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n')
            ++line;
        if (!isNameCharacter(text, i)) {
            ++i;
            continue;
        }
        std::size_t begin = i;
        while (i < text.size() && isNameCharacter(text, i))
            ++i;
        std::string word = text.substr(begin, i - begin);
        std::string lower = word;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (std::find(names.begin(), names.end(), lower) != names.end())
            words.push_back({lower, begin, i, line});
    }

    auto joins = [&](const Word& a, const Word& b) {
        // What stands between two names, blanks and line breaks as one blank.
        std::string between;
        for (std::size_t i = a.end; i < b.begin; ++i) {
            char c = text[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                if (between.empty() || between.back() != ' ')
                    between += ' ';
            } else {
                between += c;
            }
        }
        for (const char* separator : {", ", " - ", " and ", " und ", " or ", ", or ", ", and ", " \xe2\x80\x93 "})
            if (between == separator)
                return true;
        return false;
    };

    std::vector<PageRun> runs;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == 0 || !joins(words[i - 1], words[i]))
            runs.push_back({{}, words[i].line});
        runs.back().names.push_back(words[i].name);
    }
    return runs;
}

TEST(PageList, EveryTextThatListsThePagesListsThemAll)
{
    std::vector<std::string> names = registeredNames();
    ASSERT_GE(names.size(), 1u);
    auto check = [&](const fs::path& path) {
        for (const PageRun& run : pageRuns(pageListFile(path), names)) {
            if (run.names.size() >= 3) {
                EXPECT_EQ(run.names, names) << fs::relative(path, pageListSourceDir).string() << ':' << run.line
                                            << " lists the pages by hand";
            }
        }
    };
    static const std::vector<std::string> texts{".cpp", ".h", ".md", ".1", ".in", ".desktop",
                                                ".cmake", ".html", ".js", ".mjs", ".py"};
    int files = 0;
    for (const char* folder : {"app", "shell", "pages", "language", "platform", "desktop", "cmake", "docs"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pageListSourceDir / folder)) {
            if (entry.is_regular_file() &&
                std::find(texts.begin(), texts.end(), entry.path().extension().string()) != texts.end()) {
                check(entry.path());
                ++files;
            }
        }
    }
    check(pageListSourceDir / "README.md");
    EXPECT_GT(files, 100);
}

// The finder itself, on texts that name the pages by hand.
TEST(PageList, TheFinderSeesListsInEveryForm)
{
    std::vector<std::string> names{"ask", "fsk", "qpsk", "msk"};
    struct Case {
        const char* text;
        std::vector<std::size_t> runLengths;
    } cases[] = {
        {"the keying modulations ASK, FSK and QPSK, interactively", {3}},
        {">>>>>    Darstellung der wichtigsten Tastmodulationen  ASK - FSK - QPSK    <<<<< ", {3}},
        {"\\fBask\\fP, \\fBfsk\\fP, \\fBqpsk\\fP, or several with commas.", {3}},
        {"`ask`, `fsk`, `qpsk`\nor `msk`", {4}},
        {"zu den Tastmodulationen ASK, FSK\n    und QPSK.", {3}},
        {"a renewal: FSK / ASK and QPSK", {1, 2}},
        {"sheet ask,fsk,qpsk --exercise bits (ask,qpsk)", {1, 1, 1, 1, 1}},
        {"OOK, 2-ASK und DCF77 on the ask-page.png", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> lengths;
        for (const PageRun& run : pageRuns(c.text, names))
            lengths.push_back(run.names.size());
        EXPECT_EQ(lengths, c.runLengths) << c.text;
    }
}

} // namespace
} // namespace tastmod::test
