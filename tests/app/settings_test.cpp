// SPDX-License-Identifier: GPL-3.0-or-later
// The colour scheme at the start and the settings the window keeps: one reader for every value,
// the command line before the settings before the default, a damaged file ignored in one line.
#include "app/process_fixture.h"
#include "app/settings.h"
#include "app/settings_file.h"
#include "app/window_choices.h"
#include "support/headless_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tastmod::test {
namespace {

// Two outcomes are checked together. A value that its reader refuses is dropped while the other
// keys are kept, but a line that is not key = value, a repeated key, a NUL byte or too long a text
// gives back no settings at all.
TEST(SettingsText, EachValueIsCheckedByItsOwnReader)
{
    struct Case {
        std::string text;
        bool damaged;             // the whole file is ignored
        Settings settings;        // what is kept otherwise
        std::string problem;      // a piece of the one line, empty: none
    };
    // "0000250" is kept as it was typed, not turned into 250. The NUL text is built with its
    // length, 15 bytes, since a plain literal would end at the NUL. The 5000 '#' would pass as a
    // comment, so only the length check can refuse them.
    const Case cases[] = {
        {"", false, {}, ""},
        {"scheme = black\npace = class\n", false, {"black", "class", {}}, ""},
        {"# a comment\n\n  scheme=print-inverse  \r\npace=0000250\nlang = de\n", false, {"print-inverse", "0000250", "de"}, ""},
        {"colour = red\nscheme = full\n", false, {"full", {}, {}}, ""},   // a later version's key
        {"scheme = bogus\npace = fast\n", false, {{}, "fast", {}}, "no scheme 'bogus'"},
        {"pace = 5\nscheme = white\n", false, {"white", {}, {}}, "no pace '5'"},
        {"pace = class x\n", false, {}, "no pace 'class x'"},
        {"scheme = Black\n", false, {}, "no scheme 'Black'"},
        {"lang = xx\n", false, {}, "no lang 'xx'"},
        {"scheme black\n", true, {}, "line 1 is not key = value"},
        {"pace = fast\n= black\n", true, {}, "line 2 is not key = value"},
        {"scheme = black\nscheme = full\n", true, {}, "scheme twice"},
        {std::string("scheme = bl\0ck\n", 15), true, {}, "not text"},
        {std::string(5000, '#'), true, {}, "longer than"},
    };
    for (const Case& c : cases) {
        // PrintToString escapes the NUL and the line breaks, so a failing case can still be told
        // from the others in the output.
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::string problem;
        auto settings = parseSettings(c.text, problem);
        EXPECT_EQ(!settings, c.damaged);
        // The check above only records a failure and goes on, so the value may be absent here and
        // must not be read unasked.
        if (settings) {
            EXPECT_EQ(*settings, c.settings);
        }
        if (c.problem.empty()) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
        EXPECT_EQ(problem.find('\n'), std::string::npos);
    }
}

TEST(SettingsText, IsReadBackAsWritten)
{
    const Settings settings{"print", "250", "de"};
    std::string problem;
    // An empty optional compares unequal to a Settings, so this one comparison also fails when the
    // text is refused.
    EXPECT_EQ(parseSettings(settingsText(settings), problem), settings);
    EXPECT_EQ(problem, "");
}

// The folder's name holds the process id and the test's name, so tests run side by side in several
// processes do not share a file. The initialisers can ask for the current test because gtest
// builds a new fixture for each one.
struct WindowChoicesTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tastmod-settings-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Declared after dir, which it is built from. SetUp does not make the "tastmod" folder, so a
    // first save has to create it.
    fs::path file = dir / "tastmod" / "settings";
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // ASSERT_TRUE cannot be used in a function that returns a value. A refused command line is
    // therefore recorded as a failure and the test goes on with a default one.
    CommandLine commandLine(const std::vector<std::string>& args)
    {
        std::string error;
        auto cl = parseCommandLine(args, error);
        EXPECT_TRUE(cl) << error;
        return cl.value_or(CommandLine{});
    }
};

TEST(WindowNotices, SayThePaceAndTheSoundInTheRunsLanguage)
{
    TextOutput err;
    // Built without a settings path, as the notices need only the language. The dereference relies
    // on "de" and "en" being known names.
    const WindowChoices german(std::nullopt, err, *languageNamed("de"));
    const WindowChoices english(std::nullopt, err, *languageNamed("en"));
    struct Case {
        const char* pace;
        const char* de;
        const char* en;
    };
    const Case cases[] = {
        {"instant", "Tempo: sofort", "Pace: instant"},
        {"fast", "Tempo: schnell", "Pace: fast"},
        {"class", "Tempo: Unterricht", "Pace: class"},
        {"slow", "Tempo: langsam", "Pace: slow"},
        {"250", "Tempo: 250 Schritte/s", "Pace: 250 steps/s"},
    };
    for (const Case& c : cases) {
        const Pace pace = *Pace::parse(c.pace);
        EXPECT_EQ(german.paceNotice(pace), c.de) << c.pace;
        EXPECT_EQ(english.paceNotice(pace), c.en) << c.pace;
        // The German notice names the pace as the window's title and the page's control do.
        EXPECT_EQ(german.paceNotice(pace), "Tempo: " + pace.label()) << c.pace;
    }
    EXPECT_EQ(german.soundNotice(true), "Ton: an");
    EXPECT_EQ(german.soundNotice(false), "Ton: aus");
    EXPECT_EQ(english.soundNotice(true), "Sound: on");
    EXPECT_EQ(english.soundNotice(false), "Sound: off");
}

// The first object saves and goes out of scope before a second one reads the same file, so what
// the second reports can only have come from the disk.
TEST_F(WindowChoicesTest, TheCommandLineGoesBeforeTheSettingsBeforeTheDefault)
{
    TextOutput err;
    {
        WindowChoices none(file.string(), err);   // no file yet: the defaults, silently
        none.read();
        // An empty name means that neither the command line nor the settings chose a scheme.
        EXPECT_EQ(none.startScheme(commandLine({})), "");
        EXPECT_TRUE(none.startPace(commandLine({})).instant());
        none.schemeChosen("black");
        // The second save must carry the first choice along: both are expected in the file below.
        none.paceChosen(*Pace::parse("class"));
    }
    WindowChoices kept(file.string(), err);
    kept.read();
    EXPECT_EQ(kept.startScheme(commandLine({})), "black");
    EXPECT_EQ(kept.startPace(commandLine({})).name(), "class");
    EXPECT_EQ(kept.startScheme(commandLine({"--scheme", "full"})), "full");
    EXPECT_TRUE(kept.startPace(commandLine({"--pace", "instant"})).instant());
    // Both objects write to this one output, so it also shows that the missing file at the start
    // was passed over without a word.
    EXPECT_EQ(err.text(), "");
    // A value given on the command line is for that run only: the file keeps what was chosen.
    EXPECT_EQ(kept.kept(), (Settings{"black", "class", {}}));
    // Written whole by a rename: no temporary file stays beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(WindowChoicesTest, ADamagedOrUnreadableFileIsIgnoredWithOneLine)
{
    fs::create_directories(file.parent_path());
    // One text for each way to fail: a line without '=', a value its reader refuses, and a text
    // too long. The second loses only its pace, yet gets the same kind of notice as the others.
    const std::string damaged[] = {"scheme black\n", "pace = 1\n", std::string(9000, 'x')};
    for (const std::string& text : damaged) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before read(). Opening it truncates, so nothing of the previous text stays.
        std::ofstream(file, std::ios::binary) << text;
        TextOutput err;
        WindowChoices choices(file.string(), err);
        choices.read();
        EXPECT_EQ(choices.startScheme(commandLine({})), "");
        EXPECT_TRUE(choices.startPace(commandLine({})).instant());
        EXPECT_EQ(std::count(err.text().begin(), err.text().end(), '\n'), 1) << err.text();
        // rfind with position 0 matches only at the very start, so this asks whether the text
        // begins with the prefix.
        EXPECT_EQ(err.text().rfind("tastmod: ignoring ", 0), 0u) << err.text();
    }
    fs::remove(file);
    // The file had to be removed first, as a folder cannot take its name. A folder fails to be
    // read for root too, whom missing permissions would not stop.
    fs::create_directory(file);   // a folder where the file should be
    TextOutput err;
    WindowChoices folder(file.string(), err);
    folder.read();
    EXPECT_EQ(std::count(err.text().begin(), err.text().end(), '\n'), 1) << err.text();
    // A choice that cannot be kept is said once, and the run goes on.
    folder.schemeChosen("full");
    folder.schemeChosen("black");
    // One line came from read() and one from the first choice that failed; the second failed
    // choice adds none.
    EXPECT_EQ(std::count(err.text().begin(), err.text().end(), '\n'), 2) << err.text();
}

TEST(SettingsFile, LivesInTheConfigFolderOfXdgElseOfTheHome)
{
    struct Case {
        const char* config;   // nullptr: not set
        const char* home;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"/cfg", "/home/t", "/cfg/tastmod/settings"},
        {nullptr, "/home/t", "/home/t/.config/tastmod/settings"},
        {"relative/cfg", "/home/t", "/home/t/.config/tastmod/settings"},   // only an absolute folder counts
        {"", "/home/t", "/home/t/.config/tastmod/settings"},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "home", std::nullopt},
    };
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied before the loop, because setenv and unsetenv may invalidate the pointers getenv
    // returned. An empty optional keeps "not set" apart from "set to nothing".
    const std::optional<std::string> config = savedConfig ? std::optional<std::string>(savedConfig) : std::nullopt;
    const std::optional<std::string> home = savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
    // nullptr removes the variable, while "" sets it to an empty value; the table has a case for
    // both.
    auto set = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    for (const Case& c : cases) {
        set("XDG_CONFIG_HOME", c.config);
        set("HOME", c.home);
        // EXPECT and not ASSERT, which would return at once and leave the changed variables to the
        // tests that follow.
        EXPECT_EQ(settingsPath(), c.path) << (c.config ? c.config : "-") << " " << (c.home ? c.home : "-");
    }
    set("XDG_CONFIG_HOME", config ? config->c_str() : nullptr);
    set("HOME", home ? home->c_str() : nullptr);
}

// The menu as the program starts it in `scheme`, against the menu after choosing that scheme in
// the colour menu: equal but for the blinking prompt (row 9, column 71).
TEST(StartScheme, EqualsTheColourMenusChoicePixelForPixel)
{
    for (const SchemeEntry& scheme : colourSchemes) {
        SCOPED_TRACE(std::string(scheme.name));
        HeadlessRun started("wait:1");
        // Set before run(), so the first menu is already drawn in this scheme.
        started.backend.startScheme() = std::string(scheme.name);
        started.run();
        // The script spells the carriage return as a word; the other keys stand for themselves.
        const std::string key = scheme.key == "\x0d" ? "Enter" : std::string(scheme.key);
        HeadlessRun chosen("f wait:1 " + key + " wait:1");
        chosen.run();
        EXPECT_EQ(started.screen.backgroundValue(), chosen.screen.backgroundValue());
        long differing = 0;
        for (int y = 0; y < Screen::height; ++y)
            for (int x = 0; x < Screen::width; ++x) {
                // Character cells are 8 x 16 pixels and counted from 1: column 71 starts at (71 -
                // 1) * 8 = 560, row 9 at (9 - 1) * 16 = 128.
                const bool prompt = x >= 560 && x < 568 && y >= 128 && y < 144;
                differing += !prompt && started.pixel(x, y) != chosen.pixel(x, y);
            }
        EXPECT_EQ(differing, 0);
        // The pixels only show that the two runs agree; this ties them to the scheme's own roles.
        EXPECT_EQ(started.program.scheme, scheme.roles);
    }
}

TEST_F(CommandLineTest, HeadlessTakesASchemeAndNeverReadsTheSettings)
{
    fs::create_directories(dir / "config" / "tastmod");
    std::ofstream(dir / "config" / "tastmod" / "settings") << "scheme = black\npace = slow\n";
    // Put in front of the command in the shell, so the trailing space is needed to part it from
    // the program's name.
    const std::string env = "XDG_CONFIG_HOME=" + quote((dir / "config").string()) + " ";
    Result plain = run({"--headless", "--keys", "wait:1", "--screenshot", (dir / "plain.png").string()}, env);
    ASSERT_EQ(plain.status, 0) << plain.err;
    Result white = run({"--headless", "--scheme", "white", "--keys", "wait:1", "--screenshot",
                        (dir / "white.png").string()}, env);
    ASSERT_EQ(white.status, 0) << white.err;
    // The settings ask for black. Were they read, the plain run would differ from the white one.
    EXPECT_EQ(slurp(dir / "plain.png"), slurp(dir / "white.png"));
    Result black = run({"--headless", "--scheme=black", "--keys", "wait:1", "--screenshot",
                        (dir / "black.png").string()});
    ASSERT_EQ(black.status, 0) << black.err;
    // Shows that a scheme does change the screenshot, without which the equality above would prove
    // nothing.
    EXPECT_NE(slurp(dir / "plain.png"), slurp(dir / "black.png"));
    EXPECT_EQ(plain.err + white.err + black.err, "");

    // The first list spells out its type because the range's element type is deduced from it.
    // Length 5 keeps the NUL behind "full" in the string.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--headless", "--scheme", "Black"},
                                                 {"--headless", "--scheme", "black", "--scheme", "full"},
                                                 {"--scheme", std::string("full\0", 5)}, {"--scheme"}}) {
        Result r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

} // namespace
} // namespace tastmod::test
