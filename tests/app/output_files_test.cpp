// SPDX-License-Identifier: GPL-3.0-or-later
// Where screenshots and the tone log go: links are followed, pipes and devices written through,
// standard output as "-" and the program's descriptors as themselves, a size limit is a write
// error, two outputs never share a file, and a file is never replaced against its owner's will.
#include "app/png_file.h"
#include "app/process_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

namespace tastmod::test {
namespace {

// The check covers the shape of the picture only, 640 by 480 with a 16-colour palette, and never
// its pixels. It reads from a path, so tests that catch the bytes of a pipe or socket save them to
// a file first.
bool isMenuPng(const fs::path& p)
{
    Png png = readPng(p);
    return png.width == 640 && png.height == 480 && png.palette.size() == 16;
}

TEST_F(CommandLineTest, ALinkIsFollowedAndStaysALink)
{
    fs::create_directories(dir / "real");
    // A relative link target is resolved from the folder that holds the link, so this one leads to
    // real/menu.png under dir, whatever the working directory is.
    fs::create_symlink("real/menu.png", dir / "link.png");            // dangling: the file is new
    fs::create_symlink(dir / "link.png", dir / "link2.png");          // a chain
    std::ofstream(dir / "real" / "tones.txt") << "old\n";
    fs::create_symlink("real/tones.txt", dir / "tones-link.txt");
    // Both picture arguments end at real/menu.png: the shot by way of link2.png and link.png, the
    // final screenshot by way of link.png alone. The second picture therefore has to replace the
    // first without replacing either link.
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
    // The reader starts in the background first, because opening a pipe for writing blocks until
    // something reads it. The shell saves the program's status in s before it waits for cat, so
    // got.png is complete when system() returns and the status is still the program's, not cat's.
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
    // Making the node is not proof enough: on a filesystem mounted without device support mknod
    // can succeed while opening the node fails. Each node is therefore opened as well before the
    // test relies on it.
    for (const fs::path& p : {null, null2})
        if (::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 || !std::ofstream(p))
            GTEST_SKIP() << "cannot make a device node here (needs root and a filesystem that allows devices)";
    // The shot and the final screenshot may share one device, but the tone log needs the second
    // one, since a tone log on the same target as a screenshot is refused.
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
    // The eight bytes of the PNG signature contain no zero byte, so comparing with a plain string
    // literal covers all of them. Any message printed ahead of the picture would make this fail.
    EXPECT_EQ(png.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
    Result tones = run({"--headless", "--keys", "wait:0.5 Enter wait:1", "--tone-log", "-"});
    EXPECT_EQ(tones.status, 0) << tones.err;
    // regex_match has to consume the whole output, so a single stray line fails the test. A line
    // such as "0.512 440 120" fits: exactly three decimals, then two whole numbers. The outer +
    // also demands at least one tone.
    EXPECT_TRUE(std::regex_match(tones.out, std::regex(R"((\d+\.\d{3} \d+ \d+\n)+)"))) << tones.out;
    // /dev/full can be opened, but every write to it fails with "no space left", so the error has
    // to be noticed while writing and not at the open.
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
        // The second argument is put before the command in the shell, so the limit of one block
        // holds for this run and not for the test itself.
        Result r = run(args, "ulimit -f 1; ");
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(dir / "big.png"));
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
    }
}

TEST_F(CommandLineTest, WithoutLibdeflateAPictureIsOneLineAndEveryOtherRunWorks)
{
    // libdeflate is loaded for the first picture; here the loader finds a broken one first.
    fs::create_directories(dir / "lib");
    std::ofstream(dir / "lib" / "libdeflate.so.0") << "not a library\n";
    // The loader searches this path before the system's folders. As an assignment in front of the
    // command it affects that one run, and the space at the end separates the two.
    const std::string brokenLibdeflate = "LD_LIBRARY_PATH=" + quote((dir / "lib").string()) + " ";
    const std::vector<std::vector<std::string>> pictures = {
        {"--headless", "--keys", "wait:0.5", "--screenshot", (dir / "a.png").string()},
        {"--headless", "--keys", "wait:0.5 shot:" + (dir / "a.png").string() + " wait:1"},
        {"figure", "ask", "-o", (dir / "a.png").string()},
    };
    for (const auto& args : pictures) {
        Result r = run(args, brokenLibdeflate);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("libdeflate cannot be loaded"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(dir / "a.png"));
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
    }
    // A run that makes no picture must not touch the library. Were it linked in the ordinary way,
    // the broken file would stop the program at startup and this run would fail too.
    Result r = run({"--headless", "--keys", "wait:1", "--tone-log", (dir / "tones.txt").string()}, brokenLibdeflate);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "tones.txt"));
}

TEST_F(CommandLineTest, TheToneLogSharesItsFileWithNoScreenshot)
{
    std::string x = (dir / "x").string();
    // The link dangles, because x does not exist when a case begins. The clash must be found
    // although there is no file yet to compare.
    fs::create_symlink("x", dir / "x-link");
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--keys", "wait:1", "--screenshot", x, "--tone-log", x},
        {"--headless", "--keys", "wait:1", "--screenshot", x, "--tone-log", (dir / "." / "x").string()},
        {"--headless", "--keys", "wait:1", "--screenshot", x, "--tone-log", (dir / "x-link").string()},
        {"--headless", "--keys", "wait:1 shot:" + x + " wait:1", "--tone-log", x},
        {"--headless", "--keys", "wait:1", "--screenshot", "-", "--tone-log", "-"},
        // Standard output under its other names, and the file it is redirected to.
        {"--headless", "--keys", "wait:1", "--screenshot", "-", "--tone-log", "/dev/stdout"},
        {"--headless", "--keys", "wait:1", "--screenshot", "/proc/self/fd/1", "--tone-log", "-"},
        {"--headless", "--keys", "wait:1", "--screenshot", "/dev/fd/1", "--tone-log", (dir / "stdout").string()},
        {"--headless", "--keys", "wait:1 shot:- wait:1", "--tone-log", "/dev/stdout"},
    };
    for (const auto& args : cases) {
        Result r = run(args);
        // Status 2 sets a refused command line apart from a failed write, which gives 1. The
        // shortest case has five arguments, so args[4] always exists: it is the screenshot's
        // target, or the tone log's when the picture is a shot in the key script.
        EXPECT_EQ(r.status, 2) << args[4] << " " << args.back();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // Neither a file nor a byte on standard output may appear: the refusal has to come before
        // either output is started. The next case also relies on x still being absent.
        EXPECT_FALSE(fs::exists(dir / "x"));
        EXPECT_EQ(r.out, "");
    }
    // A shot of the same name as the final screenshot is a picture replaced by a later one.
    Result same = run({"--headless", "--keys", "wait:1 shot:" + x + " wait:1", "--screenshot", x});
    EXPECT_EQ(same.status, 0) << same.err;
}

TEST_F(CommandLineTest, HelpAndVersionThatCannotBeWrittenFail)
{
    const std::vector<std::vector<std::string>> commands = {
        {"--help"}, {"--version"}, {"figure", "--help"}, {"sheet", "--help"}, {"sound", "--help"}};
    for (const auto& args : commands) {
        // The two redirections fail differently: /dev/full accepts the open and refuses the write,
        // while >&- leaves the program with no descriptor 1 at all. With buffered output such an
        // error may first show at the flush, so a successful print call proves nothing.
        for (const char* to : {">/dev/full", ">&-"}) {
            Result r = run(args, "", to);
            EXPECT_EQ(r.status, 1) << args.back() << " " << to;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
}

// Runs a bash command line in the test directory ($T is the program); returns its exit status.
int inBash(const fs::path& dir, const std::string& line)
{
    // The line is quoted as a whole, so the outer shell passes it on untouched and bash expands
    // $T. Without pipefail, "program | cat" would report cat's status and hide a failure of the
    // program.
    std::string cmd = "cd " + quote(dir.string()) + " && T=" + quote(TASTMOD_BINARY) + " bash -c " +
                      quote("set -o pipefail; " + line) + " 2>" + quote((dir / "stderr").string());
    int raw = std::system(cmd.c_str());
    // A shell ended by a signal has no exit status; -1 lies outside 0 to 255 and so cannot be
    // mistaken for one.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST_F(CommandLineTest, TheProgramsOwnDescriptorsAreWrittenThroughAsTheyAreOpen)
{
    // The links of /dev/fd and /proc/self/fd name a pipe ("pipe:[123]") or a file that is gone
    // ("v.png (deleted)"); their text is no file name to write to.
    struct Case {
        const char* name;
        std::string line;     // writes got.png
        std::string before;   // what got.png holds before the picture
    };
    const std::string shot = "$T --headless --keys wait:0.5 --screenshot ";
    // In the deleted-file case descriptor 3 keeps the file alive after rm. On Linux, opening
    // /dev/fd/3 again gives a fresh offset of 0, so cat reads the picture from its start although
    // the program has just written it.
    const std::vector<Case> cases = {
        {"a pipe as /dev/stdout", shot + "/dev/stdout | cat >got.png", ""},
        {"a pipe as /proc/self/fd/1", shot + "/proc/self/fd/1 | cat >got.png", ""},
        {"a link to /dev/stdout", "ln -s /dev/stdout out.png && " + shot + "out.png | cat >got.png && test -L out.png", ""},
        {"a deleted file", "exec 3<>v.png && rm v.png && " + shot + "/dev/fd/3 && cat /dev/fd/3 >got.png", ""},
        {"a file opened for appending", "printf old >got.png && " + shot + "/dev/stdout >>got.png", "old"},
        {"a shot into a file opened for appending",
         "printf old >got.png && $T --headless --keys 'wait:0.5 shot:/dev/fd/1' >>got.png", "old"},
    };
    for (const Case& c : cases) {
        // Each case starts without the last one's results; ln -s would fail on an out.png that is
        // still there. Removing a name that does not exist is no error, and removing a link leaves
        // its target alone.
        fs::remove(dir / "got.png");
        fs::remove(dir / "out.png");
        EXPECT_EQ(inBash(dir, c.line), 0) << c.name << ": " << slurp(dir / "stderr");
        std::string got = slurp(dir / "got.png");
        EXPECT_EQ(got.substr(0, c.before.size()), c.before) << c.name;
        // What follows the old content must be a whole picture: with "old" before it, the picture
        // starts at byte 3. The min keeps substr from throwing when got is shorter than that, so
        // an empty result is reported as a failed expectation.
        std::ofstream(dir / "picture.png", std::ios::binary) << got.substr(std::min(c.before.size(), got.size()));
        EXPECT_TRUE(isMenuPng(dir / "picture.png")) << c.name;
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dir))
            left.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(left.begin(), left.end());
        std::vector<std::string> expected = {"got.png", "picture.png", "stderr"};
        // "out.png" belongs between "got.png" and "picture.png", so inserting it at index 1 keeps
        // the expected list sorted.
        if (c.line.find("out.png") != std::string::npos)
            expected.insert(expected.begin() + 1, "out.png");
        EXPECT_EQ(left, expected) << c.name << ": nothing made beside the target";
    }
}

TEST_F(CommandLineTest, ASocketAsStandardOutputIsWrittenThrough)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    // On Linux a socket cannot be opened again through /dev/stdout; open fails with ENXIO. The
    // picture can arrive only if the program writes to the descriptor it already holds.
    pid_t pid = start({"--headless", "--keys", "wait:0.5", "--screenshot", "/dev/stdout"}, ends[1]);
    ASSERT_GT(pid, 0);
    ::close(ends[1]);
    std::string got;
    char buffer[65536];
    // read returns 0 only once every copy of ends[1] is closed, which is why the test gave up its
    // own copy first. The loop must also run before waitFor: a picture larger than the socket's
    // buffer would block the program, and both sides would wait forever.
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int raw = waitFor(pid);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << slurp(dir / "stderr");
    std::ofstream(dir / "got.png", std::ios::binary) << got;
    EXPECT_TRUE(isMenuPng(dir / "got.png"));
}

TEST_F(CommandLineTest, EveryLegalNameWorksAsATarget)
{
    // 251 bytes and ".png": the longest name a folder can hold. The temporary file's name does
    // not grow from it.
    std::string longest = (dir / (std::string(251, 'n') + ".png")).string();
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--keys", "wait:0.5", "--screenshot", longest},
        {"--headless", "--keys", "wait:0.5 shot:" + longest},
        {"--headless", "--keys", "wait:0.5 Enter wait:1", "--tone-log", longest},
        {"figure", "menu", "-o", longest},
    };
    for (const auto& args : cases) {
        // The name is cleared first, so that finding it afterwards shows this run made it.
        fs::remove(longest);
        Result r = run(args);
        EXPECT_EQ(r.status, 0) << args.back().substr(0, 20) << ": " << r.err;
        EXPECT_TRUE(fs::exists(longest));
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
    }
}

TEST_F(CommandLineTest, AHardLinkedTargetIsRefusedAndKeepsItsLinks)
{
    // A new file renamed over one name would leave the other names with the old picture.
    std::ofstream(dir / "a.png") << "old";
    fs::create_hard_link(dir / "a.png", dir / "b.png");
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--keys", "wait:0.5", "--screenshot", (dir / "a.png").string()},
        {"--headless", "--keys", "wait:0.5 shot:" + (dir / "b.png").string()},
        {"--headless", "--keys", "wait:0.5", "--tone-log", (dir / "a.png").string()},
        {"figure", "menu", "-o", (dir / "b.png").string()},
    };
    for (const auto& args : cases) {
        Result r = run(args);
        EXPECT_EQ(r.status, 1) << args.back() << ": " << r.err;
        EXPECT_NE(r.err.find("2 hard links"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(slurp(dir / "a.png"), "old");
        // The count guards both names: a rename over either one would drop it to 1. Reading a.png
        // alone would not notice that b.png had been replaced.
        EXPECT_EQ(fs::hard_link_count(dir / "b.png"), 2u);
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
    }
}

TEST_F(CommandLineTest, ACommandOutOfMemoryIsOneLineAndLeavesNoFile)
{
    // AddressSanitizer reserves a huge range of addresses for its shadow memory, so under such a
    // limit the program could not even start.
    if (addressSanitizer)
        GTEST_SKIP() << "address space limits do not apply under AddressSanitizer";
    // A figure at scale 8 is 20 MB of pixels before it is encoded.
    const std::vector<std::vector<std::string>> cases = {
        {"figure", "ask", "--scale", "8", "-o", (dir / "a.png").string()},
        {"figure", "menu", "--scheme", "all", "--scale", "8", "-o", (dir / "figures/").string()},
    };
    for (const auto& args : cases) {
        // The limit is in units of 1024 bytes, so 16000 is about 16 MB: less than the pixels need,
        // yet the program must still start and report the failure.
        Result r = run(args, "ulimit -v 16000; ");
        EXPECT_EQ(r.status, 1) << r.err;
        // rfind with position 0 tries a match at the very start only, which makes this a prefix
        // test.
        EXPECT_EQ(r.err.rfind("tastmod: not enough memory for ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(dir / "a.png"));
        EXPECT_FALSE(fs::exists(dir / "figures")) << "the folder it made is removed again";
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
    }
}

TEST_F(CommandLineTest, ATargetTheUserMayNotWriteIsRefused)
{
    // In a folder anyone may write to, renaming over a read-only file would succeed: access(2)
    // is asked first. Root may write anything, so the run is an ordinary user's.
    std::string asUser;
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null") != 0)
            GTEST_SKIP() << "no setpriv to run as an ordinary user";
        asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        // The program may lie below a folder that only its owner can enter. That would fail the
        // run for a reason that has nothing to do with the target, so it is tried as that user
        // first.
        if (std::system((asUser + "test -x " + quote(TASTMOD_BINARY)).c_str()) != 0)
            GTEST_SKIP() << "the program is out of an ordinary user's reach here";
    }
    // The folder has to be open to the other user, or "Permission denied" could come from the
    // folder and not from the file's own mode.
    fs::permissions(dir, fs::perms::all);
    fs::path locked = dir / "locked.png";
    std::ofstream(locked) << "old";
    // No one keeps write permission, not even the owner. The file is therefore just as locked when
    // the tests already run as an ordinary user, where asUser stays empty and the file is that
    // user's own.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Result r = run({"--headless", "--keys", "wait:0.5", "--screenshot", locked.string()}, asUser);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Permission denied"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(locked), "old");
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
}

} // namespace
} // namespace tastmod::test
