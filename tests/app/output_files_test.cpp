// Where screenshots and the tone log go: links are followed, pipes and devices written through,
// standard output as "-", a size limit is a write error, and two outputs never share a file.
#include "app/png_file.h"
#include "app/process_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

namespace tastmod::test {
namespace {

bool isMenuPng(const fs::path& p)
{
    Png png = readPng(p);
    return png.width == 640 && png.height == 480 && png.palette.size() == 16;
}

TEST_F(CommandLineTest, ALinkIsFollowedAndStaysALink)
{
    fs::create_directories(dir / "real");
    fs::create_symlink("real/menu.png", dir / "link.png");            // dangling: the file is new
    fs::create_symlink(dir / "link.png", dir / "link2.png");          // a chain
    std::ofstream(dir / "real" / "tones.txt") << "old\n";
    fs::create_symlink("real/tones.txt", dir / "tones-link.txt");
    Result r = run({"--headless", "--keys", "wait:0.5 shot:" + (dir / "link2.png").string() + " Enter wait:1",
                    "--screenshot", (dir / "link.png").string(), "--tone-log", (dir / "tones-link.txt").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_TRUE(fs::is_symlink(dir / "link2.png"));
    EXPECT_TRUE(fs::is_symlink(dir / "tones-link.txt"));
    EXPECT_TRUE(isMenuPng(dir / "real" / "menu.png"));
    EXPECT_NE(slurp(dir / "real" / "tones.txt"), "old\n");
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
}

TEST_F(CommandLineTest, APipeIsWrittenThroughNotReplaced)
{
    fs::path fifo = dir / "fifo", got = dir / "got.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader gives up after 10 s, when nothing opens the pipe.
    std::string cmd = "timeout 10 cat " + quote(fifo.string()) + " >" + quote(got.string()) + " & " +
                      quote(TASTMOD_BINARY) + " --headless --keys wait:0.5 --screenshot " + quote(fifo.string()) +
                      " 2>/dev/null; s=$?; wait; exit $s";
    int raw = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(isMenuPng(got));
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
}

TEST_F(CommandLineTest, ADeviceIsWrittenThroughNotReplaced)
{
    // A null device of our own, so that no mistake can replace the system's.
    fs::path null = dir / "null", null2 = dir / "null2";
    for (const fs::path& p : {null, null2})
        if (::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 || !std::ofstream(p))
            GTEST_SKIP() << "cannot make a device node here (needs root and a filesystem that allows devices)";
    Result r = run({"--headless", "--keys", "wait:0.5 shot:" + null.string() + " Enter wait:1", "--screenshot",
                    null.string(), "--tone-log", null2.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_character_file(null));
    EXPECT_TRUE(fs::is_character_file(null2));
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
}

TEST_F(CommandLineTest, ADashIsStandardOutput)
{
    Result png = run({"--headless", "--keys", "wait:0.5", "--screenshot", "-"});
    EXPECT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(png.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
    Result tones = run({"--headless", "--keys", "wait:0.5 Enter wait:1", "--tone-log", "-"});
    EXPECT_EQ(tones.status, 0) << tones.err;
    EXPECT_TRUE(std::regex_match(tones.out, std::regex(R"((\d+\.\d{3} \d+ \d+\n)+)"))) << tones.out;
    EXPECT_EQ(run({"--headless", "--keys", "wait:0.5", "--screenshot", "-"}, "", ">/dev/full").status, 1);
}

TEST_F(CommandLineTest, ASizeLimitIsAWriteErrorThatLeavesNothingBehind)
{
    // ulimit -f: the first write past the limit used to end the program by SIGXFSZ, leaving the
    // temporary file.
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--keys", "wait:0.5", "--screenshot", (dir / "big.png").string()},
        {"--headless", "--keys", "wait:0.5 shot:" + (dir / "big.png").string() + " wait:1"},
    };
    for (const auto& args : cases) {
        Result r = run(args, "ulimit -f 1; ");
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(dir / "big.png"));
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
    }
}

TEST_F(CommandLineTest, TheToneLogSharesItsFileWithNoScreenshot)
{
    std::string x = (dir / "x").string();
    fs::create_symlink("x", dir / "x-link");
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--keys", "wait:1", "--screenshot", x, "--tone-log", x},
        {"--headless", "--keys", "wait:1", "--screenshot", x, "--tone-log", (dir / "." / "x").string()},
        {"--headless", "--keys", "wait:1", "--screenshot", x, "--tone-log", (dir / "x-link").string()},
        {"--headless", "--keys", "wait:1 shot:" + x + " wait:1", "--tone-log", x},
        {"--headless", "--keys", "wait:1", "--screenshot", "-", "--tone-log", "-"},
    };
    for (const auto& args : cases) {
        Result r = run(args);
        EXPECT_EQ(r.status, 2) << args[4] << " " << args.back();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(dir / "x"));
        EXPECT_EQ(r.out, "");
    }
    // A shot of the same name as the final screenshot is a picture replaced by a later one.
    Result same = run({"--headless", "--keys", "wait:1 shot:" + x + " wait:1", "--screenshot", x});
    EXPECT_EQ(same.status, 0) << same.err;
}

TEST_F(CommandLineTest, HelpAndVersionThatCannotBeWrittenFail)
{
    for (const char* option : {"--help", "--version"}) {
        for (const char* to : {">/dev/full", ">&-"}) {
            Result r = run({option}, "", to);
            EXPECT_EQ(r.status, 1) << option << " " << to;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
}

} // namespace
} // namespace tastmod::test
