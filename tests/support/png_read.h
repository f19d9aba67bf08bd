// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the program's own screenshots back: 640 x 480 indexed PNGs with 16 palette entries,
// 4 bits a pixel (the reference screens of older days have 8).
#include "platform/screen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tastmod::test {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;   // row by row
    std::vector<Rgb> palette;

    std::uint8_t at(int x, int y) const { return indices[static_cast<std::size_t>(y * width + x)]; }
};

// Returns nullopt when the file is missing or not a 4- or 8-bit indexed PNG.
std::optional<IndexedPicture> readIndexedPng(const std::string& path);

} // namespace tastmod::test
