// SPDX-License-Identifier: GPL-3.0-or-later
// What the program accepts as a key script, as a process: limits on program time and memory,
// read errors, byte-order marks, and messages that stay one readable line whatever the input.
#include "app/process_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

// A run that would go on for hours ends here, counted as a failure (status 124).
const std::string bounded = "timeout 60 ";

bool oneCleanLine(const std::string& text)
{
    if (text.empty() || text.back() != '\n')
        return false;
    return std::none_of(text.begin(), text.end() - 1,
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

TEST_F(CommandLineTest, WaitsBeyondOneDayAreRefusedAtOnce)
{
    const std::vector<std::string> scripts = {
        "wait:" + std::string(400, '9'), "wait:1e10", "wait:10000000000", "wait:86401",
        "wait:50000 1 wait:50000 Esc", "wait:inf",
    };
    for (const auto& s : scripts) {
        Result r = run({"--headless", "--keys", s}, bounded);
        EXPECT_EQ(r.status, 2) << s.substr(0, 30) << ": " << r.err;
        EXPECT_TRUE(oneCleanLine(r.err)) << r.err;
    }
    Result day = run({"--headless", "--keys", "wait:43200 1 wait:43200 Esc"}, bounded);
    EXPECT_EQ(day.status, 0) << "one day in all is allowed: " << day.err;
}

TEST_F(CommandLineTest, AKeyFileThatCannotBeReadIsAnError)
{
    // /proc/self/mem opens, but reading at offset 0 fails with EIO: not an empty script.
    Result r = run({"--headless", "--keys-file", "/proc/self/mem", "--screenshot", (dir / "x.png").string()});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("/proc/self/mem"), std::string::npos) << r.err;
    EXPECT_TRUE(oneCleanLine(r.err)) << r.err;
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}

TEST_F(CommandLineTest, AByteOrderMarkAtTheStartOfAKeyFileIsSkipped)
{
    std::ofstream(dir / "bom.txt", std::ios::binary) << "\xEF\xBB\xBFwait:0.5 shot:" << (dir / "s.png").string() << "\r\n";
    Result r = run({"--headless", "--keys-file", (dir / "bom.txt").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "s.png"));
    // Elsewhere it is a character that no key types.
    std::ofstream(dir / "inner.txt", std::ios::binary) << "wait:0.5 \xEF\xBB\xBFx";
    EXPECT_EQ(run({"--headless", "--keys-file", (dir / "inner.txt").string()}).status, 2);
}

TEST_F(CommandLineTest, AKeyFileDashIsStandardInput)
{
    std::string shot = (dir / "s.png").string(), keys = (dir / "keys.txt").string();
    struct Case {
        std::string script, feed;
        int status;
    };
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBFwait:0.5 shot:" + shot + "\n", "<" + quote(keys), 0},             // a file
        {"wait:0.5 shot:" + shot + "\n", "< <(cat " + quote(keys) + ")", 0},          // a pipe
        {"wait:x shot:" + shot, "<" + quote(keys), 2},                                // malformed
    };
    for (const Case& c : cases) {
        fs::remove(shot);
        std::ofstream(keys, std::ios::binary) << c.script;
        std::string cmd = "bash -c " + quote(quote(TASTMOD_BINARY) + " --headless --keys-file - " + c.feed) + " 2>" +
                          quote((dir / "stderr").string());
        int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == c.status) << c.feed << ": " << slurp(dir / "stderr");
        EXPECT_EQ(fs::exists(shot), c.status == 0) << c.feed;
    }
}

TEST_F(CommandLineTest, ABigScriptTakesAFewTimesItsSize)
{
    if (addressSanitizer)
        GTEST_SKIP() << "address space limits do not apply under AddressSanitizer";
    // The program itself runs in well under 40 MB of address space; 120 MB leave room for the
    // 10 MB script three times over and more. It used to take 950 MB for this one.
    std::ofstream(dir / "zeros.txt", std::ios::binary) << std::string(10'000'000, '0');
    std::string ups;
    while (ups.size() < 10'000'000)
        ups += "Up ";
    std::ofstream(dir / "ups.txt", std::ios::binary) << ups;
    for (const char* file : {"zeros.txt", "ups.txt"}) {
        Result r = run({"--headless", "--keys-file", (dir / file).string()}, "ulimit -v 120000; " + bounded);
        EXPECT_EQ(r.status, 0) << file << ": " << r.err;
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(CommandLineTest, AScriptThatCannotBeHeldIsRefusedWithOneLine)
{
    if (addressSanitizer)
        GTEST_SKIP() << "address space limits do not apply under AddressSanitizer";
    std::ofstream(dir / "zeros.txt", std::ios::binary) << std::string(30'000'000, '0');
    Result r = run({"--headless", "--keys-file", (dir / "zeros.txt").string()}, "ulimit -v 40000; " + bounded);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_TRUE(oneCleanLine(r.err)) << r.err;
    EXPECT_NE(r.err.find("memory"), std::string::npos) << r.err;
}

std::string euros(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "\xE2\x82\xAC";   // no key types it
    return s;
}

TEST_F(CommandLineTest, MessagesShowBadInputEscapedAndCut)
{
    struct Case {
        std::vector<std::string> args;
        std::string shown;   // part of the message
    };
    const std::vector<Case> cases = {
        {{"--headless", "--keys", "\x1b[2J\x1b]0;owned\x07\xE2\x82\xAC"}, "'\\x1b[2J\\x1b]0;owned\\x07\xE2\x82\xAC'"},
        {{"--headless", "--keys", euros(32768)}, "(98304 bytes)"},
        {{"--headless", "--keys", "\xC0\xAF"}, "'\\xc0\\xaf'"},
        {{"--bogus\n\x1b[31m"}, "'--bogus\\n\\x1b[31m'"},
        {{"--scale", "2\r"}, "'2\\r'"},
        {{"--headless", "--start-time", "\xE2\x80\xAE" "00:00:21"}, "'\\u202e00:00:21'"},
        // figure's messages go through the same quoting.
        {{"figure", "x\n\x1b[31m", "-o", (dir / "a.png").string()}, "'x\\n\\x1b[31m'"},
        {{"figure", std::string(300, 'p'), "-o", (dir / "a.png").string()}, "...' (300 bytes)"},
        {{"figure", "ask", "--scheme", "\xE2\x80\xAEsepia", "-o", (dir / "a.png").string()}, "'\\u202esepia'"},
        {{"figure", "ask", "--signals", "1\x1b", "-o", (dir / "a.png").string()}, "'1\\x1b'"},
        {{"figure", "ask", "--scale", "\x7f", "-o", (dir / "a.png").string()}, "'\\x7f'"},
        {{"figure", "ask", "--start-time", "\r", "-o", (dir / "a.png").string()}, "'\\r'"},
        {{"figure", "ask", "more\t", "-o", (dir / "a.png").string()}, "'more\\t'"},
        {{"figure", "all", "-o", (dir / "x\x1b").string()}, "x\\x1b'"},
    };
    for (const auto& c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_TRUE(oneCleanLine(r.err)) << ::testing::PrintToString(r.err);
        EXPECT_LT(r.err.size(), 300u);
        EXPECT_NE(r.err.find(c.shown), std::string::npos) << ::testing::PrintToString(r.err);
    }
    // A 768 KiB token in a file is cut as well.
    std::ofstream(dir / "long.txt", std::ios::binary) << "wait:" << std::string(768 * 1024, '0') << "x";
    Result r = run({"--headless", "--keys-file", (dir / "long.txt").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_LT(r.err.size(), 300u);
    EXPECT_NE(r.err.find("(786438 bytes)"), std::string::npos) << r.err.substr(0, 300);
}

} // namespace
} // namespace tastmod::test
