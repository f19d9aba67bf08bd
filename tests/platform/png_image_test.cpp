// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures go to PNG with two pixels a byte; every width, odd ones included, must come back with
// the same colour numbers and palette, in 4 bits as in 8.
#include "platform/headless/png_image.h"
#include "support/png_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tastmod::test {
namespace {

IndexedImage patterned(int width, int height)
{
    IndexedImage image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(static_cast<std::uint8_t>((x * 7 + y * 3 + x / 5) % 16));
    for (int i = 0; i < 16; ++i)
        image.palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i * 16), 0x55,
                                                      static_cast<std::uint8_t>(255 - i)};
    return image;
}

TEST(PngImage, ComesBackWithTheSameColourNumbersAtEveryWidth)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tastmod-png-" + std::to_string(::getpid()) + ".png")).string();
    for (int bits : {4, 8})
        for (int width : {1, 2, 7, 8, 9, 13, 16, 17, 640}) {
            IndexedImage image = patterned(width, 5);
            std::string bytes = encodePng(image, {bits, 1, 0});
            ASSERT_FALSE(bytes.empty());
            std::FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
            auto back = readIndexedPng(path);
            ASSERT_TRUE(back) << bits << " bits, width " << width;
            EXPECT_EQ(back->width, width);
            EXPECT_EQ(back->indices, image.pixels) << bits << " bits, width " << width;
            ASSERT_EQ(back->palette.size(), 16u);
            for (std::size_t i = 0; i < 16; ++i)
                EXPECT_EQ(back->palette[i], image.palette[i]);
        }
    std::remove(path.c_str());
}

TEST(PngImage, FourBitsAPixelByDefault)
{
    const std::string bytes = encodePng(patterned(640, 480));
    // IHDR's bit depth is byte 24 of the file: signature 8, chunk length 4, type 4, width 4, height 4.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[24], 4);
    EXPECT_EQ(bytes[25], 3) << "colour type 3: indexed";
}

} // namespace
} // namespace tastmod::test
