// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Indexed PNG pictures of any size, encoded in memory: screenshots, figures enlarged for print and
// the program's icon. Colour type 3, 4 bits, a 16-entry palette (index = colour number), optionally
// one index transparent.
#include "platform/screen.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tastmod {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, one colour number a pixel
    std::array<Rgb, 16> palette{};
    int transparentIndex = -1;         // -1: every colour opaque
    int pixelsPerMetre = 0;            // the resolution a pHYs chunk states; 0: none
};

// The screen as shown (its palette), each pixel enlarged to a scale x scale block (scale >= 1).
IndexedImage screenImage(const Screen& screen, int scale = 1);
// The box of the screen from (x, y), width x height, as shown.
IndexedImage screenPart(const Screen& screen, int x, int y, int width, int height);

// How the picture is encoded. Sixteen colours fit in 4 bits a pixel, which halves what zlib has
// to read. Colour numbers are no gradient, so rows are not filtered; zlib's fastest level with
// its default strategy was measured fastest on the program's screens, and its files are the
// smallest of the fast settings (bench/png_bench.cpp compares them).
struct PngCompression {
    int bitDepth = 4;     // 4 or 8
    int level = 1;        // zlib's compression level
    int strategy = 0;     // Z_DEFAULT_STRATEGY, Z_RLE, ...
};

// The PNG file's bytes; empty if libpng fails or cannot be loaded.
std::string encodePng(const IndexedImage& image, const PngCompression& compression = {});
// Whether libpng is there to write `path`; if not, sets `error` to one line that says why.
bool pngWriterLoaded(const std::string& path, std::string& error);
// Writes the image like a screenshot (temporary file, renamed when complete). Returns false and
// sets `error` to one line when the file cannot be written.
bool writePng(const IndexedImage& image, const std::string& path, std::string& error);

} // namespace tastmod
