// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures go to PNG with two pixels a byte; every width, odd ones included, must come back with
// the same colour numbers and palette, in 4 bits as in 8.
#include "platform/headless/png_image.h"
#include "support/png_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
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
            std::string bytes = encodePng(image, {bits, 1, RowFilter::None, Deflater::Libdeflate});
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

// Every row filter and both encoders, on a picture whose rows repeat in pairs (as an enlarged one's do) and differ
// in between, must decode to the same colour numbers.
TEST(PngImage, EveryRowFilterComesBackWithTheSameColourNumbers)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tastmod-filter-" + std::to_string(::getpid()) + ".png")).string();
    IndexedImage image = patterned(37, 12);
    for (int y = 1; y < image.height; y += 2)
        std::copy_n(image.pixels.begin() + (y - 1) * image.width, image.width, image.pixels.begin() + y * image.width);
    for (RowFilter filter : {RowFilter::None, RowFilter::Up, RowFilter::PerRow, RowFilter::Repeats,
                              RowFilter::RepeatsWhenEnlarged})
        for (int bits : {4, 8})
            for (Deflater deflater : {Deflater::Rows, Deflater::Libdeflate}) {
                const std::string bytes = encodePng(image, {bits, 6, filter, deflater});
                std::FILE* f = std::fopen(path.c_str(), "wb");
                ASSERT_NE(f, nullptr);
                std::fwrite(bytes.data(), 1, bytes.size(), f);
                std::fclose(f);
                auto back = readIndexedPng(path);
                ASSERT_TRUE(back) << static_cast<int>(filter) << ", " << bits << " bits";
                EXPECT_EQ(back->indices, image.pixels) << static_cast<int>(filter) << ", " << bits << " bits";
            }
    std::remove(path.c_str());
}

// The file holds these chunks in this order and nothing else: the palette, the alphas up to the
// transparent entry, the resolution, the pixels in one IDAT.
TEST(PngImage, WritesTheHeaderPaletteTransparencyAndResolutionChunks)
{
    IndexedImage image = patterned(20, 4);
    image.transparentIndex = 2;
    image.pixelsPerMetre = 11811;
    const std::string bytes = encodePng(image);
    ASSERT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    auto number = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) << 24 |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 16 |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 2])) << 8 |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3]));
    };
    std::vector<std::string> chunks;
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = number(at);
        const std::string type = bytes.substr(at + 4, 4);
        chunks.push_back(type + " " + std::to_string(length));
        if (type == "pHYs") {
            EXPECT_EQ(number(at + 8), 11811u);
            EXPECT_EQ(number(at + 12), 11811u);
            EXPECT_EQ(bytes[at + 16], 1) << "per metre";
        }
        if (type == "tRNS") {
            EXPECT_EQ(bytes.substr(at + 8, 3), std::string("\xff\xff\x00", 3));
        }
        at += 12 + length;
    }
    EXPECT_EQ(at, bytes.size());
    ASSERT_EQ(chunks.size(), 6u);
    const std::vector<std::string> expected = {"IHDR 13", "PLTE 48", "tRNS 3", "pHYs 9"};
    EXPECT_EQ(std::vector<std::string>(chunks.begin(), chunks.begin() + 4), expected);
    EXPECT_EQ(chunks[4].substr(0, 4), "IDAT");
    EXPECT_EQ(chunks[5], "IEND 0");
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
