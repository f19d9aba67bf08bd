// SPDX-License-Identifier: GPL-3.0-or-later
// --lang on the command line: the window, --headless and figure take de or en; German when none
// is named; anything else is a usage error in one line.
#include "app/command_line.h"
#include "app/window_program.h"
#include "app/process_fixture.h"
#include "support/png_read.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tastmod::test {
namespace {

// Each command line is parsed in-process. The language is checked in every case, the arguments for
// the window program only where the parsed mode is Window.
TEST(LanguageOption, ChoosesTheLanguageOfTheRunAndGermanByDefault)
{
    struct Case {
        std::vector<std::string> args;
        std::string_view language;
        std::vector<std::string> window;   // what the window program is handed
    };
    // The language is handed on as two words after the other options, even when it came as
    // --lang=en. German, named or not, adds nothing. The empty lists of the two --headless rows
    // are not compared.
    const Case cases[] = {
        {{}, "de", {}},
        {{"--lang", "en"}, "en", {"--lang", "en"}},
        {{"--lang=en", "--mute"}, "en", {"--mute", "--lang", "en"}},
        {{"--lang", "de"}, "de", {}},
        {{"--headless", "--lang", "en"}, "en", {}},
        {{"--headless"}, "de", {}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto cl = parseCommandLine(c.args, error);
        // A failed parse must end the test here, because the lines below dereference the result.
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(cl->language->name, c.language);
        if (cl->mode == CommandLine::Mode::Window) {
            EXPECT_EQ(windowProgramArguments(*cl), c.window);
        }
    }
}

using LanguageCommandLine = CommandLineTest;

TEST_F(LanguageCommandLine, ABadValueIsAUsageErrorInOneLine)
{
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::string out = (dir / "f.png").string();
    // An empty value after the equals sign is reported as the bad value '', while --lang as the
    // last word has no value at all. Names match by exact case, and a second --lang is refused
    // even though both values are valid.
    const Case cases[] = {
        {{"--headless", "--lang", "fr"}, "--lang takes de, en, not 'fr'"},
        {{"--lang", "EN"}, "--lang takes de, en, not 'EN'"},
        {{"--headless", "--lang="}, "--lang takes de, en, not ''"},
        {{"--headless", "--lang"}, "option --lang needs a value"},
        {{"--headless", "--lang", "en", "--lang", "de"}, "option --lang given twice"},
        {{"figure", "ask", "--lang", "english", "-o", out}, "figure: --lang takes de, en, not 'english'"},
        {{"figure", "ask", "-o", out, "--lang"}, "figure: option --lang needs a value"},
    };
    for (const Case& c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        // The expected text may stand anywhere in the message, so a prefix before it is allowed.
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // Checked after every case, so a refused figure command must not leave a file behind.
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(LanguageCommandLine, AFigureInEnglishIsTheEnglishScreenAndDiffersFromTheGerman)
{
    const std::string en = (dir / "en.png").string(), de = (dir / "de.png").string(),
                      shot = (dir / "shot.png").string();
    ASSERT_EQ(run({"figure", "fsk", "--signals", "01101001,10010110", "--prepared", "--lang", "en", "-o", en}).status, 0);
    ASSERT_EQ(run({"figure", "fsk", "--signals", "01101001,10010110", "--prepared", "-o", de}).status, 0);
    // The keys type the same sixteen bits on the FSK page that --signals gives the figure, and F12
    // prepares the screen as --prepared does.
    ASSERT_EQ(run({"--headless", "--lang", "en", "--keys", "2 wait:1 01101001 wait:3 10010110 wait:5 F12 wait:1", "--screenshot",
                   shot})
                  .status,
              0);
    auto english = readIndexedPng(en), german = readIndexedPng(de), headless = readIndexedPng(shot);
    ASSERT_TRUE(english && german && headless);
    EXPECT_TRUE(english->indices == headless->indices);
    // Without this, a --lang that both ways ignored would still pass the comparison above.
    EXPECT_FALSE(english->indices == german->indices);
}

} // namespace
} // namespace tastmod::test
