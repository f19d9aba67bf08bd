// SPDX-License-Identifier: GPL-3.0-or-later
// Signals while files are written: a stopped run leaves no temporary file and ends as the signal
// does; a reader that went away is a failed write with status 1 and one line.
#include "app/process_fixture.h"
#include "platform/headless/temporary_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace tastmod::test {
namespace {

const int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Waits until `path` exists (the run is past its start and writing), at most 20 s.
bool appears(const fs::path& path)
{
    for (int i = 0; i < 2000 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(path);
}

TEST_F(CommandLineTest, AStopSignalRemovesTheTemporaryFileAndEndsAsTheSignalDoes)
{
    for (int signal : stopSignals) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prepareOutputSignals();
            TemporaryFile file;
            if (file.create(dir.string()) < 0)
                ::_exit(3);
            ::raise(signal);
            ::_exit(4);   // not reached: the signal ends the program
        }
        int raw = waitFor(child);
        EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == signal) << "signal " << signal << ", status " << raw;
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{}) << "signal " << signal;
    }
}

TEST_F(CommandLineTest, ASignalTheProgramWasStartedWithIgnoredStaysIgnored)
{
    // A shell starts a background job with SIGINT ignored; Ctrl+C in the terminal is not for it.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGINT, SIG_IGN);
        prepareOutputSignals();
        ::raise(SIGINT);
        ::_exit(7);
    }
    int raw = waitFor(child);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 7) << raw;
}

// Stops a run of many writes once its first file is complete, so that the signal falls while a
// later one is being written; each signal three times.
void stopWhileWriting(CommandLineTest& test, const std::vector<std::string>& args, const fs::path& first)
{
    for (int signal : stopSignals) {
        for (int round = 0; round < 3; ++round) {
            fs::remove_all(first);
            pid_t pid = test.start(args, STDOUT_FILENO);
            ASSERT_GT(pid, 0);
            bool started = appears(first);
            ::kill(pid, signal);
            int raw = CommandLineTest::waitFor(pid);
            ASSERT_TRUE(started) << "the run wrote nothing: " << slurp(test.dir / "stderr");
            EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == signal) << "signal " << signal << ", status " << raw;
            EXPECT_EQ(test.temporaryFiles(), std::vector<std::string>{}) << "signal " << signal;
        }
    }
}

TEST_F(CommandLineTest, AStoppedStreamOfShotsLeavesNoTemporaryFile)
{
    // About 2 ms a shot: a run of ten seconds, stopped well before its end.
    std::ofstream keys(dir / "keys.txt");
    for (int i = 0; i < 5000; ++i)
        keys << "shot:" << (dir / "shot.png").string() << "\n";
    keys.close();
    stopWhileWriting(*this, {"--headless", "--keys-file", (dir / "keys.txt").string()}, dir / "shot.png");
}

TEST_F(CommandLineTest, AStoppedFigureRunLeavesNoTemporaryFile)
{
    stopWhileWriting(*this, {"figure", "all", "--scale", "8", "-o", (dir / "figures/").string()},
                     dir / "figures" / "menu-white.png");
}

TEST_F(CommandLineTest, AReaderThatWentAwayIsAFailedWriteWithOneLine)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--keys", "wait:0.5", "--screenshot", "-"},
        {"--headless", "--keys", "wait:0.5 shot:- wait:1"},
        {"--headless", "--keys", "wait:0.5 Enter wait:1", "--tone-log", "-"},
        {"--headless", "--keys", "wait:0.5", "--screenshot", "/dev/stdout"},
        {"figure", "menu", "-o", "-"},
        {"--help"},
        {"figure", "--help"},
    };
    for (const auto& args : cases) {
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        ::close(ends[0]);   // nobody reads: the first write fails
        pid_t pid = start(args, ends[1]);
        ::close(ends[1]);
        ASSERT_GT(pid, 0);
        int raw = waitFor(pid);
        std::string err = slurp(dir / "stderr");
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << args.back() << ": status " << raw;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

} // namespace
} // namespace tastmod::test
