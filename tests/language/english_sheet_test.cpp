// SPDX-License-Identifier: GPL-3.0-or-later
// tastmod sheet --lang en: the headers, page numbers, name line, captions, tasks and rules in
// English, read back with pdftotext, and the figures the English screens; a bad value is a usage
// error.
#include "app/process_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tastmod::test {
namespace {

struct EnglishSheet : CommandLineTest {
    std::string path(const std::string& name) const { return (dir / name).string(); }
    // Error output is merged into the returned text, so a failing pdftotext shows up in the
    // message of the check that then fails. If the pipe can't be opened, the result is an empty
    // string.
    std::string pdfText(const std::string& name)
    {
        std::string out;
        if (FILE* p = ::popen(("pdftotext " + quote(path(name)) + " - 2>&1").c_str(), "r")) {
            char buffer[4096];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
                out.append(buffer, n);
            ::pclose(p);
        }
        return out;
    }
};

// pdftotext's text of each page: it ends a page with a form feed.
std::vector<std::string> pagesOf(const std::string& text)
{
    std::vector<std::string> pages;
    // Text after the last form feed is dropped: "a\fb\f" gives "a" and "b", but "a\fb" gives just
    // "a". Empty text gives no pages.
    for (std::size_t from = 0, ff; (ff = text.find('\f', from)) != std::string::npos; from = ff + 1)
        pages.push_back(text.substr(from, ff - from));
    return pages;
}

// Words of the German sheet that an English one never shows.
constexpr const char* germanWords[] = {"Aufgabe", "Lösung", "Seite", " von ", "Klasse", "Datum", "Arbeitsblatt",
                                       "Träger", "Bit/s", " und ", "gesucht", "Zeichnen", "Lesen"};

TEST_F(EnglishSheet, ExercisesAndKeysAreNumberedNamedAndCaptionedInEnglish)
{
    Result r = run({"sheet", "ask,fsk,qpsk", "--start-time", "08:00:00", "--lang", "en", "-o", path("en.pdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> pages = pagesOf(pdfText("en.pdf"));
    // Three exercises come first, then their three keys. The loop below indexes up to pages[5], so
    // a wrong count must stop the test.
    ASSERT_EQ(pages.size(), 6u);
    // titles and rules run parallel, in the order the topics are named on the command line; both
    // are indexed with n - 1.
    const char* titles[] = {"ASK, OOK, 2-ASK and DCF77", "FSK, V.23", "QPSK, ADR, DAB, NICAM and WLAN"};
    const char* rules[] = {"DCF77: carrier lowered to 25 % each second, 0.1 s for 0, 0.2 s for 1",
                           "back channel 75 bit/s: 0 = 390 Hz, 1 = 450 Hz",
                           "QPSK: 00 = 45°, 10 = 135°, 11 = 225°, 01 = 315°"};
    for (int n = 1; n <= 3; ++n) {
        const std::string& exercise = pages[n - 1];
        // The key of an exercise lies three pages after it: for n = 2 the exercise is pages[1] and
        // the key pages[4].
        const std::string& key = pages[n + 2];
        const std::string number = std::to_string(n);
        // A braced list in a range-for needs one element type, so the plain literals are wrapped
        // in std::string to stand beside the concatenated ones.
        for (const std::string& words :
             {std::string("Worksheet: keying modulations"), "Exercise " + number + " — Page " + number + " of 3",
              std::string("Name: ___"), std::string("Class: ___"), std::string("Date: ___"),
              "Exercise " + number + " — " + titles[n - 1] + ": PCM signal A = ",
              std::string("Draw the keyed carrier for each bit."), std::string(rules[n - 1])})
            EXPECT_NE(exercise.find(words), std::string::npos) << words << "\n" << exercise;
        // Page numbers start again with the solutions: the fourth page of the PDF reads "Page 1 of
        // 3".
        for (const std::string& words :
             {std::string("Worksheet: keying modulations — Solutions"), "Solutions — Page " + number + " of 3",
              "Solution " + number + " — " + titles[n - 1] + ": PCM signal A = "})
            EXPECT_NE(key.find(words), std::string::npos) << words << "\n" << key;
        // A key has neither a name line to fill in nor the rule printed under its exercise.
        EXPECT_EQ(key.find("Name:"), std::string::npos) << key;
        EXPECT_EQ(key.find(rules[n - 1]), std::string::npos) << key;
        // The spaces around " und " and " von " in the list keep them from matching inside longer
        // words.
        for (const std::string* page : {&exercise, &key})
            for (const char* german : germanWords)
                EXPECT_EQ(page->find(german), std::string::npos) << german << "\n" << *page;
    }
}

TEST_F(EnglishSheet, ABitsExerciseWantsTheSignalsAndItsKeysGoToTheirOwnFile)
{
    // The title is the caller's own text and is printed as given, so it has to be English too, or
    // the search for "Klasse" below would hit it. With --answers the keys leave the main file, and
    // each file counts its own pages: both say "Page 1 of 1".
    Result r = run({"sheet", "ask", "--exercise", "bits", "--panel", "oscillograms", "--signals", "01101001,10010110",
                    "--scheme", "print", "--lang", "en", "--title", "Class 10b", "--answers", path("keys.pdf"), "-o",
                    path("bits.pdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string bits = pdfText("bits.pdf"), keys = pdfText("keys.pdf");
    for (const char* words : {"Class 10b", "Exercise 1 — Page 1 of 1", "Name: ___",
                              "Exercise 1 — ASK, OOK, 2-ASK and DCF77 (Oscillograms): PCM signals A and B wanted",
                              "Read the bits off the oscillograms and write them in."})
        EXPECT_NE(bits.find(words), std::string::npos) << words << "\n" << bits;
    // A bits exercise gives no rule: the rule would be the answer.
    EXPECT_EQ(bits.find("OOK: carrier"), std::string::npos) << bits;
    // The last two literals join into one search string. The key has to name the bits of both
    // signals, where the exercise says they are wanted.
    for (const char* words : {"Class 10b — Solutions", "Solutions — Page 1 of 1",
                              "Solution 1 — ASK, OOK, 2-ASK and DCF77 (Oscillograms): PCM signal A = 01101001, "
                              "PCM signal B = 10010110"})
        EXPECT_NE(keys.find(words), std::string::npos) << words << "\n" << keys;
    for (const std::string* text : {&bits, &keys})
        for (const char* german : germanWords)
            EXPECT_EQ(text->find(german), std::string::npos) << german << "\n" << *text;
}

TEST_F(EnglishSheet, ItsFiguresAreTheEnglishScreens)
{
    ASSERT_EQ(run({"sheet", "ask", "--exercise", "none", "--signals", "01101001,10010110", "--lang", "en", "-o",
                   path("en.pdf")})
                  .status,
              0);
    // The same sheet without --lang, as the counterpart for the comparison of the figures below.
    ASSERT_EQ(run({"sheet", "ask", "--exercise", "none", "--signals", "01101001,10010110", "-o", path("de.pdf")})
                  .status,
              0);
    const std::string figures = pdfText("en.pdf");
    for (const char* words : {"Figure 1 — Page 1 of 1", "Figure 1 — ASK, OOK, 2-ASK and DCF77: PCM signal A = 01101001"})
        EXPECT_NE(figures.find(words), std::string::npos) << words << "\n" << figures;
    EXPECT_EQ(figures.find("Name:"), std::string::npos) << "a figure is no exercise\n" << figures;
    // The embedded figures differ where the texts do.
    std::string en, de;
    // Each name is paired with the string that receives its image, so one loop body serves both
    // PDFs. The name is also the prefix pdfimages gets: "en" makes it write its first image as
    // en-000.png, the one read back here.
    for (auto [name, bytes] : {std::pair{"en", &en}, std::pair{"de", &de}}) {
        const std::string command =
            "pdfimages -png " + quote(path(std::string(name) + ".pdf")) + " " + quote(path(name));
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        *bytes = slurp(dir / (std::string(name) + "-000.png"));
        // Without this check, one unreadable image would pass as different from the other.
        ASSERT_FALSE(bytes->empty()) << name;
    }
    // The PNG files are compared byte for byte; this shows that the language reaches the figure,
    // not which words changed in it.
    EXPECT_NE(en, de);
}

TEST_F(EnglishSheet, ABadLanguageIsAUsageErrorInOneLine)
{
    // The value is refused before anything is written: status 2, one line that quotes the bad
    // value and lists the accepted ones, and no output file.
    Result r = run({"sheet", "ask", "--lang", "fr", "-o", path("x.pdf")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("sheet: --lang takes de, en, not 'fr'"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

} // namespace
} // namespace tastmod::test
