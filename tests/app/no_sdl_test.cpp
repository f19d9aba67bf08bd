// SPDX-License-Identifier: GPL-3.0-or-later
// tastmod starts without SDL: headless runs, figures and --help load none of the window's
// libraries; only tastmod-window does. Nor do they load cairo, which only tastmod-sheet links.
// libdeflate is loaded by the runs that write a picture, and only by them. The dynamic loader's own
// log says what was loaded.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace tastmod::test {
namespace {

// The loader's list of every library the command loaded (also by dlopen), from LD_DEBUG=files.
std::string loadedLibraries(const std::string& command)
{
    std::string cmd = "LD_DEBUG=files " + command + " 2>&1 >/dev/null </dev/null";
    std::string log;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buffer;
        std::size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0)
            log.append(buffer.data(), n);
        ::pclose(p);
    }
    return log;
}

TEST(NoSdl, HeadlessRunsAndHelpLoadNoWindowLibraries)
{
    const std::string tastmod = std::string("'") + TASTMOD_BINARY + "'";
    const struct {
        std::string command;
        bool writesPicture;
    } runs[] = {
        {tastmod + " --help", false},
        {tastmod + " --headless --keys 'wait:1'", false},
        {tastmod + " --headless --keys 'wait:1' --tone-log /dev/null", false},
        {tastmod + " --headless --keys '1 wait:1 0110100110010110 wait:5' --screenshot /dev/null", true},
        {tastmod + " --headless --keys 'wait:1 shot:/dev/null wait:1'", true},
        {tastmod + " figure ask --scheme print --prepared --scale 2 -o /dev/null", true},
    };
    for (const auto& run : runs) {
        std::string log = loadedLibraries(run.command);
        EXPECT_NE(log.find("libc.so"), std::string::npos) << "the loader's log is there: " << run.command << "\n" << log;
        EXPECT_EQ(log.find("libdeflate") != std::string::npos, run.writesPicture) << run.command << "\n" << log;
        for (const char* library : {"libSDL2", "libX11", "libwayland", "libpulse", "libasound", "libdbus", "libcairo"})
            EXPECT_EQ(log.find(library), std::string::npos) << library << " loaded by " << run.command;
    }
}

#ifdef TASTMOD_WINDOW_BINARY
TEST(NoSdl, TheWindowProgramIsWhereSdlIsLoaded)
{
    std::string log = loadedLibraries(std::string("'") + TASTMOD_WINDOW_BINARY + "' --version");
    EXPECT_NE(log.find("libSDL2"), std::string::npos) << "the check above would see SDL:\n" << log;
}
#endif

} // namespace
} // namespace tastmod::test
