#pragma once
// Indexed PNG pictures of any size, encoded in memory: figures enlarged for print and the
// program's icon. Colour type 3, 8 bits, a 16-entry palette (index = colour number), optionally
// one index transparent. Encoded for speed: no row filters (colour numbers are not a gradient)
// and zlib's run-length strategy, which suits large areas of one colour.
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

// The PNG file's bytes; empty if libpng fails.
std::string encodePng(const IndexedImage& image);
// Writes the image like a screenshot (temporary file, renamed when complete). Returns false and
// sets `error` to one line when the file cannot be written.
bool writePng(const IndexedImage& image, const std::string& path, std::string& error);

} // namespace tastmod
