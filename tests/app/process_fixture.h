// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as a separate process, for tests of the command line, exit statuses and files:
// each test gets a fresh temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tastmod::test {

namespace fs = std::filesystem;

// AddressSanitizer reserves terabytes of address space, so limits on it (ulimit -v) cannot apply.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool addressSanitizer = true;
#else
inline constexpr bool addressSanitizer = false;
#endif
#else
inline constexpr bool addressSanitizer = false;
#endif

struct Result {
    int status = -1;   // the exit status; -1 when a signal ended the program
    std::string out, err;
};

inline std::string quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct CommandLineTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tastmod-cli-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program with `args`. `before` is shell text run first in the same shell (a ulimit);
    // `stdoutTo` replaces the redirection of standard output (default: a file read into `out`).
    Result run(const std::vector<std::string>& args, const std::string& before = "",
               const std::string& stdoutTo = "")
    {
        std::string cmd = before + quote(TASTMOD_BINARY);
        for (const auto& a : args)
            cmd += " " + quote(a);
        cmd += " " + (stdoutTo.empty() ? ">" + quote((dir / "stdout").string()) : stdoutTo);
        cmd += " 2>" + quote((dir / "stderr").string()) + " </dev/null";
        fs::remove(dir / "stdout");
        int raw = std::system(cmd.c_str());
        Result r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(dir / "stdout");
        r.err = slurp(dir / "stderr");
        return r;
    }

    // Names in the test directory left by an interrupted write (today's and the older form).
    std::vector<std::string> temporaryFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(".tastmod-", 0) == 0 || name.find(".tmp-") != std::string::npos)
                names.push_back(entry.path().string());
        }
        return names;
    }

    // Starts the program with `args`, standard output on `stdoutFd` and standard error into
    // dir/stderr, without a shell between (a shell's background job would ignore SIGINT).
    pid_t start(const std::vector<std::string>& args, int stdoutFd)
    {
        std::vector<std::string> all = {TASTMOD_BINARY};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
        std::string errPath = (dir / "stderr").string();
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // The raw wait status of a started program.
    static int waitFor(pid_t pid)
    {
        int raw = 0;
        while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
        }
        return raw;
    }
};

} // namespace tastmod::test
