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

// How the picture is encoded. Sixteen colours fit in 4 bits a pixel, which halves what the
// compressor has to read. Colour numbers are no gradient, so a row is filtered only where "Up"
// (the difference from the row above) leaves fewer bytes that are not zero than none: the rows an
// enlarged picture repeats, and rows much like the one above. The program's own row encoder
// comes nearer the best PNG optimisers than libdeflate's level 6, in less time: it looks for the
// row above and for runs first (bench/png_bench.cpp compares the settings).
enum class RowFilter {
    None,     // every row as it is
    Up,       // every row as its difference from the row above
    PerRow,   // the one of the two that leaves fewer bytes that are not zero
    Repeats,  // Up for a row that repeats the one above (all zeros then), else none
    // Repeats for an enlarged picture (its rows in blocks of equal rows), else none: at the
    // screen's size a row of zeros takes from the next row the row above it to match.
    RepeatsWhenEnlarged,
};
// Who deflates the rows: the program's own encoder for picture rows (row_deflater.h), which tries
// the row above and a run before anything else, or libdeflate at a level.
enum class Deflater {
    Rows,
    Libdeflate,
};
struct PngCompression {
    int bitDepth = 4;   // 4 or 8
    int level = 6;      // libdeflate's compression level, 0 (stored) to 12, when it deflates
    RowFilter filter = RowFilter::RepeatsWhenEnlarged;
    Deflater deflater = Deflater::Rows;
};

// The PNG file's bytes: IHDR, PLTE, tRNS when a colour is transparent, pHYs when the resolution
// is given, one IDAT, IEND. Empty if libdeflate cannot be loaded or memory runs out.
std::string encodePng(const IndexedImage& image, const PngCompression& compression = {});
// Whether libdeflate is there to write `path`; if not, sets `error` to one line that says why.
bool pngWriterLoaded(const std::string& path, std::string& error);
// Writes the image like a screenshot (temporary file, renamed when complete). Returns false and
// sets `error` to one line when the file cannot be written.
bool writePng(const IndexedImage& image, const std::string& path, std::string& error);

} // namespace tastmod
