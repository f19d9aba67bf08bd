// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/reference_screens.h"

#include "language/texts.h"
#include "platform/headless/png_writer.h"
#include "support/headless_run.h"
#include "support/png_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace tastmod::test {
namespace {

// Replays a key script on the headless runner and judges the final screen against a stored PNG, by
// colour numbers and by palette. Depending on the environment, a test either rewrites an outdated
// reference or compares with it. After a comparison the real program is also run twice from the
// command line, to show that --pace instant changes nothing in its screenshot. Both modes share
// compareWith, which collects its findings without failing a test, so the callers decide what a
// difference means.
std::string referencePath(std::string_view name, std::string_view suffix)
{
    return std::string(TASTMOD_SCREENS_DIR) + "/" + std::string(name) + std::string(suffix);
}

// Differing pixels in light red, the rest of the picture dimmed to dark grey.
Screen differencePicture(const Screen& actual, const IndexedPicture& reference)
{
    Screen diff;
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x) {
            // The difference is tested first, so a pixel that is wrongly 0 still shows in red.
            if (actual.at(x, y) != reference.at(x, y))
                diff.set(x, y, 12);
            else if (actual.at(x, y) != 0)
                diff.set(x, y, 8);
        }
    return diff;
}

// A file that cannot be opened gives an empty string rather than an error, so callers have to
// check for that.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Nothing can be escaped inside single quotes, so a quote in the text closes the string, adds an
// escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string shellQuoted(std::string_view text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The pace named instant is no pace at all: the program run with it writes the same bytes as
// without it, and the reference's pixels.
void expectSameWithPaceInstant(const ReferenceScreen& screen, const IndexedPicture& reference)
{
    // The process id and the screen name keep test processes that run side by side from sharing a
    // file.
    const std::string base = (std::filesystem::temp_directory_path() /
                              ("tastmod-pace-instant-" + std::to_string(::getpid()) + "-" + std::string(screen.name)))
                                 .string();
    const auto start = static_cast<long>(screen.startOfDaySeconds);
    // The command line gets no fractions: 43200 becomes 12:00:00, but 43200.5 would be cut to the
    // same time and start the program at another moment than the reference.
    ASSERT_EQ(static_cast<double>(start), screen.startOfDaySeconds) << "the command line starts on a whole second";
    char startTime[32];
    std::snprintf(startTime, sizeof startTime, "%02ld:%02ld:%02ld", start / 3600, start / 60 % 60, start % 60);
    std::string bytes[2];
    // The first pass runs without the option, the second with it; apart from the file name the
    // commands are the same.
    for (int paced = 0; paced < 2; ++paced) {
        const std::string shot = base + (paced ? "-paced.png" : ".png");
        const std::string command = shellQuoted(TASTMOD_BINARY) + " --headless --start-time " + startTime +
                                    (paced ? " --pace instant" : "") +
                                    (screen.language != defaultLanguage.name ? " --lang " + std::string(screen.language) : "") +
                                    " --keys " + shellQuoted(screen.script) + " --screenshot " + shellQuoted(shot);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        bytes[paced] = fileBytes(shot);
        if (paced) {
            auto picture = readIndexedPng(shot);
            ASSERT_TRUE(picture) << shot;
            EXPECT_TRUE(picture->indices == reference.indices) << screen.name << ": other pixels with --pace instant";
        }
        std::filesystem::remove(shot);
    }
    // Two missing screenshots would compare as equal, so an empty first one has to fail by itself.
    EXPECT_FALSE(bytes[0].empty());
    EXPECT_TRUE(bytes[0] == bytes[1]) << screen.name << ": --pace instant writes other bytes";
}

// An unknown name throws, which fails the test instead of quietly drawing the screen in another
// language.
const Language& languageOf(const ReferenceScreen& screen)
{
    const Language* language = languageNamed(screen.language);
    if (!language)
        throw std::invalid_argument("no language " + std::string(screen.language));
    return *language;
}

// How a screen compares with its reference file.
struct Comparison {
    // Empty when the PNG could not be read; the other members then keep their failing values.
    std::optional<IndexedPicture> reference;
    bool sameSize = false;
    int differing = 0;
    std::string firstDifferences;
    bool samePalette = false;

    bool same() const { return sameSize && differing == 0 && samePalette; }
};

Comparison compareWith(const Screen& screen, const std::string& path)
{
    Comparison c;
    c.reference = readIndexedPng(path);
    c.sameSize = c.reference && c.reference->width == Screen::width && c.reference->height == Screen::height;
    std::ostringstream first;
    // With sameSize in the condition, a missing or differently sized reference is not read here.
    // Every differing pixel is counted, but only the first eight are described.
    for (int y = 0; c.sameSize && y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x)
            if (screen.at(x, y) != c.reference->at(x, y) && ++c.differing <= 8)
                first << " (" << x << ", " << y << "): " << int(screen.at(x, y)) << " instead of "
                      << int(c.reference->at(x, y)) << ";";
    c.firstDifferences = first.str();
    const auto palette = screen.palette();
    c.samePalette = c.reference && c.reference->palette.size() == palette.size();
    // Equal sizes were established just above, so the index is valid in both palettes; the loop
    // ends at the first unequal entry.
    for (std::size_t i = 0; c.samePalette && i < palette.size(); ++i)
        c.samePalette = c.reference->palette[i] == palette[i];
    return c;
}

} // namespace

void checkReferenceScreen(const ReferenceScreen& screen)
{
    if (std::getenv("TASTMOD_UPDATE_SCREENS")) {
        // Only a screen whose pixels or palette changed is written anew, so an update leaves every
        // other reference file as it is.
        HeadlessRun run(screen.script, screen.startOfDaySeconds, languageOf(screen));
        run.run();
        const std::string path = referencePath(screen.name, ".png");
        std::string error;
        if (!compareWith(run.screen, path).same()) {
            ASSERT_TRUE(writeScreenshot(run.screen, path, error)) << error;
        }
        return;
    }
    compareWithReferenceScreen(screen);
    // A failed ASSERT in compareWithReferenceScreen returns only from that function, so this line
    // is reached even without a usable reference and has to test for one again.
    auto reference = readIndexedPng(referencePath(screen.name, ".png"));
    if (reference)
        expectSameWithPaceInstant(screen, *reference);
}

void compareWithReferenceScreen(const ReferenceScreen& screen)
{
    HeadlessRun run(screen.script, screen.startOfDaySeconds, languageOf(screen));
    run.run();
    const std::string path = referencePath(screen.name, ".png");
    std::string error;

    const Comparison c = compareWith(run.screen, path);
    // These two checks must come before the difference picture, which dereferences the reference
    // and reads it at every screen position.
    ASSERT_TRUE(c.reference) << path << " is missing or not an indexed PNG; see reference_screens.h";
    ASSERT_TRUE(c.sameSize) << path << " is not " << Screen::width << " x " << Screen::height;
    // The pictures are written before the expectations that point to them. A palette difference
    // alone also leads here, and then the difference picture has no red pixels.
    if (!c.same()) {
        writeScreenshot(run.screen, referencePath(screen.name, ".actual.png"), error);
        writeScreenshot(differencePicture(run.screen, *c.reference), referencePath(screen.name, ".diff.png"), error);
    }
    EXPECT_EQ(c.differing, 0) << screen.name << ": " << c.differing << " pixels differ, first at" << c.firstDifferences
                              << " see " << referencePath(screen.name, ".actual.png") << " and .diff.png";
    EXPECT_TRUE(c.samePalette) << screen.name << ": the palette differs";
}

} // namespace tastmod::test
