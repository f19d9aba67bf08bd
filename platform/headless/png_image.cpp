// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/png_image.h"

#include "platform/headless/png_library.h"
#include "platform/headless/png_writer.h"
#include "platform/headless/quoting.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstring>
#include <new>

namespace tastmod {
namespace {

// libpng calls these only once it is loaded.
void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::string*>(pngLibrary()->getIoPtr(png));
    try {
        out->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        pngLibrary()->error(png, "out of memory");   // no exception may pass through libpng's C frames
    }
}

void noFlush(png_structp) {}

// libpng's own handlers print to stderr; the caller reports the failure as one line instead.
void pngFailed(png_structp png, png_const_charp)
{
    pngLibrary()->longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

void packRow(const std::uint8_t* pixels, int width, std::uint8_t* out)
{
    // Eight pixels at a time: byte 2j of (v << 4 | v >> 8) holds pixel 2j in its high and pixel
    // 2j + 1 in its low half; the even bytes are then drawn together.
    int x = 0;
    for (; x + 8 <= width; x += 8, out += 4) {
        std::uint64_t v;
        std::memcpy(&v, pixels + x, 8);
        v &= 0x0F0F0F0F0F0F0F0Full;
        if constexpr (std::endian::native == std::endian::little) {
            v = ((v << 4) | (v >> 8)) & 0x00FF00FF00FF00FFull;
            v = (v | (v >> 8)) & 0x0000FFFF0000FFFFull;
            v = v | (v >> 16);
            std::uint32_t four = static_cast<std::uint32_t>(v);
            std::memcpy(out, &four, 4);
        } else {
            for (int j = 0; j < 4; ++j)
                out[j] = static_cast<std::uint8_t>((pixels[x + 2 * j] & 15) << 4 | (pixels[x + 2 * j + 1] & 15));
        }
    }
    for (; x < width; x += 2, ++out) {
        int high = pixels[x] & 15, low = x + 1 < width ? pixels[x + 1] & 15 : 0;
        *out = static_cast<std::uint8_t>(high << 4 | low);
    }
}

} // namespace

IndexedImage screenImage(const Screen& screen, int scale)
{
    scale = std::max(scale, 1);
    IndexedImage image;
    image.width = Screen::width * scale;
    image.height = Screen::height * scale;
    image.palette = screen.palette();
    if (scale == 1) {
        image.pixels = screen.pixels();
        return image;
    }
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    const std::uint8_t* source = screen.pixels().data();
    std::uint8_t* out = image.pixels.data();
    for (int y = 0; y < Screen::height; ++y, source += Screen::width) {
        std::uint8_t* first = out;
        for (int x = 0; x < Screen::width; ++x, out += scale)
            std::fill(out, out + scale, source[x]);
        // The other rows of the block repeat the first.
        for (int r = 1; r < scale; ++r, out += image.width)
            std::copy(first, first + image.width, out);
    }
    return image;
}

IndexedImage screenPart(const Screen& screen, int x, int y, int width, int height)
{
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.palette = screen.palette();
    image.pixels.reserve(static_cast<std::size_t>(width * height));
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            image.pixels.push_back(screen.at(column, row));
    return image;
}

std::string encodePng(const IndexedImage& image, const PngCompression& compression)
{
    const PngLibrary* lib = pngLibrary();
    if (!lib)
        return {};
    const bool packed = compression.bitDepth == 4;
    std::string bytes;
    bytes.reserve(64 * 1024);
    png_structp png = lib->createWriteStruct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarning);
    if (!png)
        return {};
    png_infop info = lib->createInfoStruct(png);
    if (!info) {
        lib->destroyWriteStruct(&png, nullptr);
        return {};
    }
    std::vector<std::uint8_t> row(packed ? static_cast<std::size_t>(image.width + 1) / 2 : 0);
    // What png_jmpbuf() does, through the loaded library.
    if (setjmp(*lib->setLongjmpFn(png, std::longjmp, sizeof(std::jmp_buf)))) {
        lib->destroyWriteStruct(&png, &info);
        return {};
    }
    lib->setWriteFn(png, &bytes, appendBytes, noFlush);
    lib->setFilter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    lib->setCompressionLevel(png, compression.level);
    lib->setCompressionStrategy(png, compression.strategy);
    lib->setIhdr(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                 packed ? 4 : 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (std::size_t i = 0; i < 16; ++i)
        palette[i] = {image.palette[i].r, image.palette[i].g, image.palette[i].b};
    lib->setPlte(png, info, palette, 16);
    if (image.transparentIndex >= 0 && image.transparentIndex < 16) {
        png_byte alpha[16];
        std::fill(alpha, alpha + 16, png_byte{255});
        alpha[image.transparentIndex] = 0;
        lib->setTrns(png, info, alpha, image.transparentIndex + 1, nullptr);
    }
    if (image.pixelsPerMetre > 0)
        lib->setPhys(png, info, static_cast<png_uint_32>(image.pixelsPerMetre),
                     static_cast<png_uint_32>(image.pixelsPerMetre), PNG_RESOLUTION_METER);
    lib->writeInfo(png, info);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* pixels =
            image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        if (packed) {
            packRow(pixels, image.width, row.data());
            lib->writeRow(png, row.data());
        } else {
            lib->writeRow(png, const_cast<png_bytep>(pixels));
        }
    }
    lib->writeEnd(png, nullptr);
    lib->destroyWriteStruct(&png, &info);
    return bytes;
}

bool pngWriterLoaded(const std::string& path, std::string& error)
{
    if (pngLibrary())
        return true;
    error = "cannot write " + quotedText(path) + ": libpng cannot be loaded: " + quotedText(pngLibraryError());
    return false;
}

bool writePng(const IndexedImage& image, const std::string& path, std::string& error)
{
    if (!pngWriterLoaded(path, error))
        return false;
    std::string bytes = encodePng(image);
    if (bytes.empty()) {
        error = "cannot write " + quotedText(path) + ": PNG encoding failed";
        return false;
    }
    return writeTextFile(path, bytes, error);
}

} // namespace tastmod
