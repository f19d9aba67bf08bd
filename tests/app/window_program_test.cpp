// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over of a window run from tastmod to tastmod-window, and of a worksheet to tastmod-sheet.
#include "app/window_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tastmod::test {
namespace {

// Each case goes through parseCommandLine and then windowProgramArguments. The result has an order
// of its own, whatever the order typed: --scale comes before --fullscreen, and that before --mute.
// A value joined with "=" comes out as two words, so "--scale=3" becomes "--scale", "3".
TEST(WindowProgram, GetsTheWindowOptionsOfTheCommandLine)
{
    struct Case {
        std::vector<std::string> args, expected;
    };
    // An option can also drop out: "--scaling=sharp" gives an empty list, while "--scaling whole"
    // is passed on.
    const Case cases[] = {
        {{}, {}},
        {{"--mute"}, {"--mute"}},
        {{"--scale=3", "--fullscreen"}, {"--scale", "3", "--fullscreen"}},
        {{"--mute", "--scale", "2", "--fullscreen"}, {"--scale", "2", "--fullscreen", "--mute"}},
        {{"--scaling", "whole", "--scale", "2"}, {"--scale", "2", "--scaling", "whole"}},
        {{"--scaling=sharp"}, {}},
        {{"--pace", "class"}, {"--pace", "class"}},
        {{"--pace=250", "--mute"}, {"--mute", "--pace", "250"}},
        // Given, even the default goes on: it outranks the pace the window kept from last time.
        {{"--pace", "instant"}, {"--pace", "instant"}},
        {{"--scheme", "black", "--mute"}, {"--mute", "--scheme", "black"}},
        {{"--scheme=white"}, {"--scheme", "white"}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto cl = parseCommandLine(c.args, error);
        // The next line dereferences cl, so a failed parse has to end the test here.
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(windowProgramArguments(*cl), c.expected);
    }
}

// tastmod copied into an installed layout, with a stand-in window program that reports its arguments.
TEST(WindowProgram, IsStartedFromTheInstalledPlaceWithTheWindowOptions)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    fs::path root = fs::temp_directory_path() / ("tastmod-window-program-" + std::to_string(::getpid()));
    fs::create_directories(root / "bin");
    fs::create_directories(root / "libexec" / "tastmod");
    // The copy's own place decides where it looks: started from root/bin, it finds its helpers in
    // root/libexec/tastmod.
    fs::copy_file(TASTMOD_BINARY, root / "bin" / "tastmod");
    fs::path out = root / "out.txt";
    // The command goes through a shell, which splits args and takes quotes off. Both output
    // streams land in out.txt, overwritten by each run, and an end by signal is reported as -1.
    auto run = [&](const std::string& args) {
        std::string cmd = "'" + (root / "bin" / "tastmod").string() + "' " + args + " >'" + out.string() + "' 2>&1";
        int raw = std::system(cmd.c_str());
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return std::pair{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
    };

    auto [missingStatus, missingText] = run("--mute");
    EXPECT_EQ(missingStatus, 1);
    EXPECT_NE(missingText.find("tastmod-window is missing"), std::string::npos) << missingText;

    fs::path stand_in = root / "libexec" / "tastmod" / "tastmod-window";
    // The unnamed stream closes at the end of this statement, so the script is complete and no
    // longer open for writing when it is started. Status 7 can't be confused with the 1 of a
    // missing program.
    std::ofstream(stand_in) << "#!/bin/sh\necho \"window $*\"\nexit 7\n";
    fs::permissions(stand_in, fs::perms::owner_all);
    auto [status, text] = run("--mute --scale=2");
    EXPECT_EQ(status, 7) << "the window program's status is tastmod's";
    EXPECT_EQ(text, "window --scale 2 --mute\n");

    // A worksheet goes to tastmod-sheet in the same place, with all its arguments as given.
    auto [noSheetStatus, noSheetText] = run("sheet fsk -o s.pdf");
    EXPECT_EQ(noSheetStatus, 1);
    EXPECT_NE(noSheetText.find("tastmod-sheet is missing"), std::string::npos) << noSheetText;
    EXPECT_EQ(std::count(noSheetText.begin(), noSheetText.end(), '\n'), 1) << noSheetText;
    fs::path sheetStandIn = root / "libexec" / "tastmod" / "tastmod-sheet";
    std::ofstream(sheetStandIn) << "#!/bin/sh\necho \"sheet program: $*\"\nexit 5\n";
    fs::permissions(sheetStandIn, fs::perms::owner_all);
    auto [sheetStatus, sheetText] = run("sheet fsk --title 'Klasse 10b' -o s.pdf");
    EXPECT_EQ(sheetStatus, 5);
    // The shell removes the quotes and $* joins the arguments with spaces, so the title appears
    // bare.
    EXPECT_EQ(sheetText, "sheet program: sheet fsk --title Klasse 10b -o s.pdf\n");
    fs::remove_all(root);
}

} // namespace
} // namespace tastmod::test
