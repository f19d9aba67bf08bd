// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading back the screenshots the program writes.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace tastmod::test {

// Reads a PNG through libpng into one value: size, colour type, bit depth, palette, resolution and
// pixels. The header comes first, because its size fixes the pixel buffer. Only palette pictures
// are decoded; for other colour types the buffer keeps its zeros.
struct Png {
    int width = 0, height = 0, colourType = -1, bitDepth = 0;
    std::vector<png_color> palette;
    std::vector<std::uint8_t> pixels;   // one colour number a pixel, whatever the bit depth
    png_uint_32 xPerMetre = 0, yPerMetre = 0;   // the pHYs chunk, if any
    int unit = -1;
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline Png readPng(const std::filesystem::path& path)
{
    Png p;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return p;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng jumps back here on an error; the caller then gets the same default Png as for a file
    // that won't open, with width 0 and colourType -1.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Png{};
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    p.width = static_cast<int>(png_get_image_width(png, info));
    p.height = static_cast<int>(png_get_image_height(png, info));
    p.colourType = png_get_color_type(png, info);
    p.bitDepth = png_get_bit_depth(png, info);
    png_get_pHYs(png, info, &p.xPerMetre, &p.yPerMetre, &p.unit);
    png_colorp pal = nullptr;
    int n = 0;
    // pal points to memory libpng owns, so the colours are copied before the structs are
    // destroyed.
    if (png_get_PLTE(png, info, &pal, &n))
        p.palette.assign(pal, pal + n);
    p.pixels.resize(static_cast<std::size_t>(p.width * p.height));
    // Points into p.pixels, which must not be resized from here on; at width 640, row 2 starts at
    // byte 1280.
    std::vector<png_bytep> rows(static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y)
        rows[static_cast<std::size_t>(y)] = p.pixels.data() + static_cast<std::size_t>(y * p.width);
    // Indices of 4 bits (or fewer) are read back one a byte.
    if (p.colourType == PNG_COLOR_TYPE_PALETTE) {
        // Must precede the read: otherwise a 4-bit row keeps two pixels in each byte and at()
        // misses.
        png_set_packing(png);
        png_read_image(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return p;
}

} // namespace tastmod::test
