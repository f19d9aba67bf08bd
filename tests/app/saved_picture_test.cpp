// SPDX-License-Identifier: GPL-3.0-or-later
// Alt+S's picture: the figure's PNG of the screen, under a new name each time, never over a file.
#include "app/process_fixture.h"
#include "app/saved_picture.h"
#include "platform/headless/png_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tastmod::test {
namespace {

namespace fs = std::filesystem;

TEST(SavedPicture, IsTheFiguresPngUnderANewNameAndNeverReplacesAFile)
{
    const fs::path dir = fs::temp_directory_path() / ("tastmod-saved-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 26;
    moment.tm_hour = 9;
    moment.tm_min = 30;
    moment.tm_sec = 5;
    EXPECT_EQ(savedPictureName(moment, 1), "tastmod-20261226-093005.png");
    EXPECT_EQ(savedPictureName(moment, 3), "tastmod-20261226-093005-3.png");

    Screen screen;
    screen.set(10, 20, 12);
    std::ofstream(dir / "tastmod-20261226-093005.png") << "a picture of the last lesson";
    std::string error;
    auto first = saveScreenPicture(screen, dir.string(), moment, error);
    auto second = saveScreenPicture(screen, dir.string(), moment, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_EQ(fs::path(*first).filename(), "tastmod-20261226-093005-2.png");
    EXPECT_EQ(fs::path(*second).filename(), "tastmod-20261226-093005-3.png");
    EXPECT_EQ(slurp(dir / "tastmod-20261226-093005.png"), "a picture of the last lesson");
    // Four times the screen, at the resolution figure gives it: the screen prints 16 cm wide.
    IndexedImage image = screenImage(screen, savedPictureScale);
    image.pixelsPerMetre = 16000;
    EXPECT_EQ(slurp(*first), encodePng(image));
    // Nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);

    EXPECT_FALSE(saveScreenPicture(screen, (dir / "missing").string(), moment, error));
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_NE(error, "");
    fs::remove_all(dir);
}

} // namespace
} // namespace tastmod::test
