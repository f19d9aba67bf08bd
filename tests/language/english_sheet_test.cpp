// SPDX-License-Identifier: GPL-3.0-or-later
// tastmod sheet --lang en: the captions, tasks, headers and page numbers in English, read back
// with pdftotext, and the figures the English screens; a bad value is a usage error.
#include "app/process_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tastmod::test {
namespace {

struct EnglishSheet : CommandLineTest {
    std::string path(const std::string& name) const { return (dir / name).string(); }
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

TEST_F(EnglishSheet, HasEnglishCaptionsHeadersAndPageNumbers)
{
    Result r = run({"sheet", "fsk,qpsk", "--signals", "01101001,10010110", "--lang", "en", "-o", path("en.pdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = pdfText("en.pdf");
    for (const char* line : {"Worksheet: keying modulations",
                             "Exercise 1 — FSK, V.23: PCM signal A = 01101001, PCM signal B = 10010110",
                             "Exercise 2 — QPSK, ADR, DAB, NICAM and WLAN",
                             "Colours: white background, otherwise in colour. Draw the keyed carrier for each bit.",
                             "Solution 1 — FSK, V.23", "Worksheet: keying modulations — Solutions", "Page 4 of 4"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    for (const char* german : {"Aufgabe", "Lösung", "Seite", "Farben", "Arbeitsblatt"})
        EXPECT_EQ(text.find(german), std::string::npos) << german << "\n" << text;

    r = run({"sheet", "ask", "--exercise", "bits", "--panel", "oscillograms", "--signals", "01101001,10010110",
             "--scheme", "print", "--lang", "en", "--title", "Class 10b", "-o", path("bits.pdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string bits = pdfText("bits.pdf");
    for (const char* line : {"Exercise 1 — ASK, OOK, 2-ASK and DCF77 (Oscillograms): PCM signals A and B to be found",
                             "Colours: printing colours black on white. Read the bits off the oscillograms",
                             "Class 10b — Solutions"})
        EXPECT_NE(bits.find(line), std::string::npos) << line << "\n" << bits;
}

TEST_F(EnglishSheet, ItsFiguresAreTheEnglishScreens)
{
    ASSERT_EQ(run({"sheet", "ask", "--exercise", "none", "--signals", "01101001,10010110", "--lang", "en", "-o",
                   path("en.pdf")})
                  .status,
              0);
    ASSERT_EQ(run({"sheet", "ask", "--exercise", "none", "--signals", "01101001,10010110", "-o", path("de.pdf")})
                  .status,
              0);
    // The embedded figures differ where the texts do.
    std::string en, de;
    for (auto [name, bytes] : {std::pair{"en", &en}, std::pair{"de", &de}}) {
        const std::string command =
            "pdfimages -png " + quote(path(std::string(name) + ".pdf")) + " " + quote(path(name));
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        *bytes = slurp(dir / (std::string(name) + "-000.png"));
        ASSERT_FALSE(bytes->empty()) << name;
    }
    EXPECT_NE(en, de);
}

TEST_F(EnglishSheet, ABadLanguageIsAUsageErrorInOneLine)
{
    Result r = run({"sheet", "ask", "--lang", "fr", "-o", path("x.pdf")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("sheet: --lang takes de, en, not 'fr'"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

} // namespace
} // namespace tastmod::test
