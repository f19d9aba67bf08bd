#pragma once
// The program as a separate process, for tests of the command line, exit statuses and files:
// each test gets a fresh temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

    // Names in the test directory left by an interrupted write.
    std::vector<std::string> temporaryFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos)
                names.push_back(entry.path().string());
        return names;
    }
};

} // namespace tastmod::test
