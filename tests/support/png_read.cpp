// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/png_read.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace tastmod::test {

// Loads a palette PNG through libpng into one index byte a pixel plus its colours. The file closes
// itself through its unique_ptr, while the libpng structures have to be destroyed by hand on each
// way out.
std::optional<IndexedPicture> readIndexedPng(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    IndexedPicture picture;
    // A libpng error in the calls below jumps back here with a nonzero value, which turns a
    // damaged file into nullopt.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || (depth != 4 && depth != 8)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    // Two pixels a byte are read back as one index a byte.
    png_set_packing(png);
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    // The entries belong to libpng's structures, so they are copied into the palette before those
    // are destroyed.
    png_colorp entries = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &entries, &count);
    for (int i = 0; i < count; ++i)
        picture.palette.push_back({entries[i].red, entries[i].green, entries[i].blue});
    // Unpacked rows need one byte a pixel: 640 x 480 takes 307200, and row y starts at y * width.
    picture.indices.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y)
        png_read_row(png, picture.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width),
                     nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return picture;
}

} // namespace tastmod::test
