#include "screens/reference_screens.h"

#include "platform/headless/png_writer.h"
#include "support/headless_run.h"
#include "support/png_read.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace tastmod::test {
namespace {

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
            if (actual.at(x, y) != reference.at(x, y))
                diff.set(x, y, 12);
            else if (actual.at(x, y) != 0)
                diff.set(x, y, 8);
        }
    return diff;
}

} // namespace

void checkReferenceScreen(const ReferenceScreen& screen)
{
    if (std::getenv("TASTMOD_UPDATE_SCREENS")) {
        HeadlessRun run(screen.script, screen.startOfDaySeconds);
        run.run();
        std::string error;
        ASSERT_TRUE(writeScreenshot(run.screen, referencePath(screen.name, ".png"), error)) << error;
        return;
    }
    compareWithReferenceScreen(screen);
}

void compareWithReferenceScreen(const ReferenceScreen& screen)
{
    HeadlessRun run(screen.script, screen.startOfDaySeconds);
    run.run();
    const std::string path = referencePath(screen.name, ".png");
    std::string error;

    auto reference = readIndexedPng(path);
    ASSERT_TRUE(reference) << path << " is missing or not an indexed PNG; see reference_screens.h";
    ASSERT_EQ(reference->width, Screen::width);
    ASSERT_EQ(reference->height, Screen::height);

    std::ostringstream firstDifferences;
    int differing = 0;
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x)
            if (run.screen.at(x, y) != reference->at(x, y)) {
                if (++differing <= 8)
                    firstDifferences << " (" << x << ", " << y << "): " << int(run.screen.at(x, y)) << " instead of "
                                     << int(reference->at(x, y)) << ";";
            }
    const auto palette = run.screen.palette();
    bool samePalette = reference->palette.size() == palette.size();
    for (std::size_t i = 0; samePalette && i < palette.size(); ++i)
        samePalette = reference->palette[i] == palette[i];

    if (differing > 0 || !samePalette) {
        writeScreenshot(run.screen, referencePath(screen.name, ".actual.png"), error);
        writeScreenshot(differencePicture(run.screen, *reference), referencePath(screen.name, ".diff.png"), error);
    }
    EXPECT_EQ(differing, 0) << screen.name << ": " << differing << " pixels differ, first at" << firstDifferences.str()
                            << " see " << referencePath(screen.name, ".actual.png") << " and .diff.png";
    EXPECT_TRUE(samePalette) << screen.name << ": the palette differs";
}

} // namespace tastmod::test
