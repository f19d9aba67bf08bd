// SPDX-License-Identifier: GPL-3.0-or-later
// The headless command line end to end: script in, PNG and tone log out, exit statuses.
#include "app/png_file.h"
#include "app/process_fixture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

TEST_F(CommandLineTest, WritesTheMenuAsAnIndexedPngWithTheBackgroundInEntryZero)
{
    Result r = run({"--headless", "--keys", "wait:1", "--screenshot", (dir / "menu.png").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    Png png = readPng(dir / "menu.png");
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 480);
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(png.bitDepth, 4) << "sixteen colours fit in 4 bits a pixel";
    // Fatal, as the entries 0 and 12 are read next.
    ASSERT_EQ(png.palette.size(), 16u);
    // The default scheme has the background value 63: entry 0 is white; 12 is light red.
    EXPECT_EQ(png.palette[0].red, 0xFF);
    EXPECT_EQ(png.palette[0].blue, 0xFF);
    EXPECT_EQ(png.palette[12].red, 0xFF);
    EXPECT_EQ(png.palette[12].green, 0x55);
    // One entry a pixel, row by row, whatever the bit depth in the file; the size is made sure of
    // before the indices below, the second being row 340, column 320.
    ASSERT_EQ(png.pixels.size(), 640u * 480u);
    EXPECT_EQ(png.pixels[0], 8) << "the screen frame in colForeground (dark grey)";
    EXPECT_EQ(png.pixels[340 * 640 + 320], 0) << "the menu area is background";
}

TEST_F(CommandLineTest, ShotsAndToneLogFollowTheScript)
{
    // Enter opens the exit question, whose tune is logged; "n" returns to the menu.
    Result r = run({"--headless", "--keys", "wait:1 shot:" + (dir / "a.png").string() + " Enter wait:1 n wait:1",
                    "--tone-log", (dir / "tones.txt").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "a.png"));
    std::string log = slurp(dir / "tones.txt");
    // Each log line is a time with three decimals, the frequency and one more number. The time is
    // matched but left out of the comparison, so the test does not depend on when the tune starts.
    std::regex line(R"((\d+\.\d{3}) (\d+) (\d+)\n)");
    std::vector<std::string> hz;
    // The iterator passes over text that does not fit the pattern, so a malformed line shows up as
    // a missing entry in hz.
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        hz.push_back((*it)[2].str() + ":" + (*it)[3].str());
    EXPECT_EQ(hz, (std::vector<std::string>{"698:3", "440:3", "1046:5"})) << log;
}

TEST_F(CommandLineTest, ErrorsGiveTheirExitStatusAndOneLine)
{
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // The folders of this path do not exist, so the write itself must fail. That is status 1, a
    // failure while running; the cases with 2 are refused for what the command line asks, and a
    // keys file that cannot be read counts among those.
    std::string blocked = (dir / "no" / "such" / "dir" / "x.png").string();
    const std::vector<Case> cases = {
        {{"--bogus"}, 2},
        {{"--headless", "--keys", "wait:abc"}, 2},
        {{"--headless", "--keys", "wait:"}, 2},
        {{"--headless", "--keys-file", (dir / "missing.txt").string()}, 2},
        {{"--headless", "--keys-file", dir.string()}, 2},
        {{"--headless", "--keys", "a", "--keys-file", "b"}, 2},
        {{"--headless", "--start-time", "25:00:00"}, 2},
        {{"--headless", "--scale", "2"}, 2},
        {{"--scale", "0"}, 2},
        {{"--scale", " 4"}, 2},   // digits only, as for every number
        {{"--scale", "+4"}, 2},
        {{"--scale", "4 "}, 2},
        {{"--scaling", "soft"}, 2},
        {{"--scaling", "whole", "--scaling", "whole"}, 2},
        {{"--headless", "--scaling", "whole"}, 2},
        {{"--headless", "--keys", "wait:1", "--screenshot", blocked}, 1},
        {{"--headless", "--keys", "wait:0.5 shot:" + blocked + " wait:1"}, 1},
        {{"--headless", "--keys", "wait:1", "--tone-log", blocked}, 1},
    };
    for (const auto& c : cases) {
        Result r = run(c.args);
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        EXPECT_EQ(r.status, c.status) << shown << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << r.err;
        // The message goes to the error stream alone, so output passed on to another program holds
        // no error text.
        EXPECT_EQ(r.out, "") << shown;
    }
    // A missing folder is not created for the output, and a write that fails leaves no temporary
    // file behind.
    EXPECT_FALSE(fs::exists(dir / "no"));
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
}

TEST_F(CommandLineTest, EveryNumberFollowsTheOneRuleOfDigitsAndRange)
{
    // However many leading zeros: the value alone is checked against the option's range.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;   // a piece of the one line on a refusal
    };
    const std::string png = (dir / "f.png").string();
    // Padding must not count towards a length limit: 0001000001 is 1000001, one above the highest
    // pace, and is refused for its value, while 000000000000020 is the lowest one and passes. 19
    // is one below it.
    const std::vector<Case> cases = {
        {{"--headless", "--pace", "00001440", "--keys", "wait:1"}, 0, ""},
        {{"--headless", "--pace", "0001440", "--keys", "wait:1"}, 0, ""},
        {{"--headless", "--pace", "000000000000020", "--keys", "wait:1"}, 0, ""},
        {{"--headless", "--pace", "19", "--keys", "wait:1"}, 2, "from 20 to 1000000, not '19'"},
        {{"--headless", "--pace", "1", "--keys", "wait:1"}, 2, "from 20 to 1000000"},
        {{"--headless", "--pace", "0001000001", "--keys", "wait:1"}, 2, "from 20 to 1000000"},
        {{"--scale", "000000000017"}, 2, "from 1 to 16"},
        {{"figure", "menu", "--dpi", "0000000300", "-o", png}, 0, ""},
        {{"figure", "menu", "--dpi", "0000000000", "-o", png}, 2, "--dpi takes"},
        {{"figure", "menu", "--scale", "00000000002", "-o", png}, 0, ""},
        {{"figure", "menu", "--scale", "00000000009", "-o", png}, 2, "from 1 to 8"},
        {{"sheet", "ask", "--count", "00000000101", "-o", (dir / "s.pdf").string()}, 2, "from 1 to 100"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << shown << r.err;
        // An accepted line has no message to look for; it must be silent.
        if (c.status == 0) {
            EXPECT_EQ(r.err, "") << shown;
            continue;
        }
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << r.err;
    }
    // The only sheet among the cases is refused for its count of 101, so no PDF may appear.
    EXPECT_FALSE(fs::exists(dir / "s.pdf"));
}

TEST_F(CommandLineTest, HelpAndVersion)
{
    Result help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    // The keys: the menu's, the pages', the window's own.
    for (const char* key : {"F1 general notes", "Up new signals", "F12", "Alt+Enter", "Alt+P", "Alt+S", "--scheme"})
        EXPECT_NE(help.out.find(key), std::string::npos) << key;
    Result version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // rfind with the start position 0 finds the text only at the very beginning, so this is a test
    // of the prefix.
    EXPECT_EQ(version.out.rfind("tastmod ", 0), 0u);
}

TEST_F(CommandLineTest, KeysFileAndStartTimeAreRead)
{
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program is run. The line break between the two steps stands for the space
    // used in --keys.
    std::ofstream(dir / "script.txt") << "wait:0.5\nshot:" << (dir / "s.png").string() << "\n";
    Result r = run({"--headless", "--start-time", "08:30:00", "--keys-file", (dir / "script.txt").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "s.png"));
}

} // namespace
} // namespace tastmod::test
