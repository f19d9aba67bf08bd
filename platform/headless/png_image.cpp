// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/png_image.h"

#include "platform/headless/deflate_library.h"
#include "platform/headless/png_writer.h"
#include "platform/headless/quoting.h"
#include "platform/headless/row_deflater.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tastmod {
namespace {

void packRow(const std::uint8_t* pixels, int width, std::uint8_t* out)
{
    // Eight pixels at a time: byte 2j of (v << 4 | v >> 8) holds pixel 2j in its high and pixel
    // 2j + 1 in its low half; the even bytes are then drawn together.
    int x = 0;
#if defined(__SSE2__)
    // Sixteen at a time: each 16-bit lane holds pixel 2j in its low and 2j + 1 in its high byte.
    const __m128i low = _mm_set1_epi16(0x0F);
    for (; x + 16 <= width; x += 16, out += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        const __m128i pairs =
            _mm_or_si128(_mm_slli_epi16(_mm_and_si128(v, low), 4), _mm_and_si128(_mm_srli_epi16(v, 8), low));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(pairs, pairs));
    }
#endif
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

namespace {

void appendBigEndian(std::string& out, std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// A chunk: length, type, data, and the CRC-32 of type and data.
void appendChunk(std::string& out, const DeflateLibrary& lib, const char (&type)[5], const void* data,
                 std::size_t size)
{
    appendBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(static_cast<const char*>(data), size);
    appendBigEndian(out, lib.crc32(0, out.data() + start, size + 4));
}

std::size_t nonZeroBytes(const std::uint8_t* bytes, std::size_t size)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < size; ++i)
        count += bytes[i] != 0;
    return count;
}

// Whether the picture is enlarged: then rows come in blocks of two or more equal rows, and at
// least two in three of the odd rows repeat the row above (all of them for an even scale, two in
// three for three times). At the screen's size far fewer do (a fifth to a half, the menu most).
bool looksEnlarged(const IndexedImage& image)
{
    const auto width = static_cast<std::size_t>(image.width);
    int odd = 0, repeats = 0;
    for (int y = 1; y < image.height; y += 2, ++odd) {
        const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * width;
        repeats += std::memcmp(row - width, row, width) == 0;
    }
    return odd > 0 && 3 * repeats >= 2 * odd;
}

// The rows as PNG's filtered data: each row's filter type byte, then its bytes. Every byte is
// written below, so the buffer is not cleared first.
std::unique_ptr<std::uint8_t[]> filteredRows(const IndexedImage& image, bool packed, RowFilter filter,
                                             std::size_t& size)
{
    if (filter == RowFilter::RepeatsWhenEnlarged)
        filter = looksEnlarged(image) ? RowFilter::Repeats : RowFilter::None;
    const auto width = static_cast<std::size_t>(image.width);
    const std::size_t rowBytes = packed ? (width + 1) / 2 : width;
    size = static_cast<std::size_t>(image.height) * (rowBytes + 1);
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[size]);
    std::vector<std::uint8_t> rows[2] = {std::vector<std::uint8_t>(rowBytes), std::vector<std::uint8_t>(rowBytes)};
    std::vector<std::uint8_t> up(rowBytes);
    std::uint8_t* out = data.get();
    if (filter == RowFilter::None || filter == RowFilter::Repeats) {
        // Each row packed straight into place; a repeated row (the same colour numbers as the
        // one above) is all zeros after Up and is not packed at all.
        for (int y = 0; y < image.height; ++y, out += rowBytes + 1) {
            const std::uint8_t* pixels = image.pixels.data() + static_cast<std::size_t>(y) * width;
            if (filter == RowFilter::Repeats && y > 0 && std::memcmp(pixels - width, pixels, width) == 0) {
                out[0] = 2;
                std::memset(out + 1, 0, rowBytes);
                continue;
            }
            out[0] = 0;
            if (packed)
                packRow(pixels, image.width, out + 1);
            else
                std::memcpy(out + 1, pixels, width);
        }
        return data;
    }
    for (int y = 0; y < image.height; ++y, out += rowBytes + 1) {
        std::vector<std::uint8_t>& row = rows[y & 1];
        const std::uint8_t* pixels = image.pixels.data() + static_cast<std::size_t>(y) * width;
        if (packed) {
            packRow(pixels, image.width, row.data());
        } else {
            for (std::size_t x = 0; x < width; ++x)
                row[x] = pixels[x];
        }
        bool useUp = false;
        if (y > 0 && filter != RowFilter::None) {
            const std::vector<std::uint8_t>& above = rows[(y + 1) & 1];
            for (std::size_t i = 0; i < rowBytes; ++i)
                up[i] = static_cast<std::uint8_t>(row[i] - above[i]);
            useUp = filter == RowFilter::Up ||
                    nonZeroBytes(up.data(), rowBytes) < nonZeroBytes(row.data(), rowBytes);
        }
        out[0] = useUp ? 2 : 0;
        std::memcpy(out + 1, useUp ? up.data() : row.data(), rowBytes);
    }
    return data;
}

// The rows as a zlib stream (RFC 1950): a two-byte header, the deflated rows, their Adler-32.
std::vector<std::uint8_t> rowsAsZlib(const DeflateLibrary& lib, const std::uint8_t* rows, std::size_t size,
                                     std::size_t stride)
{
    std::vector<std::uint8_t> deflated = deflateRows(rows, size, stride);
    if (deflated.empty())
        return {};
    std::vector<std::uint8_t> out;
    out.reserve(deflated.size() + 6);
    out.push_back(0x78);   // deflate, a 32 KB window
    out.push_back(0x9C);   // the default level, no dictionary; the two bytes a multiple of 31
    out.insert(out.end(), deflated.begin(), deflated.end());
    const std::uint32_t adler = lib.adler32(1, rows, size);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(adler >> shift));
    return out;
}

std::vector<std::uint8_t> libdeflateZlib(const DeflateLibrary& lib, const std::uint8_t* rows, std::size_t size,
                                         int level)
{
    const auto free = lib.freeCompressor;
    std::unique_ptr<libdeflate_compressor, decltype(free)> compressor(lib.allocCompressor(std::clamp(level, 0, 12)),
                                                                      free);
    if (!compressor)
        return {};
    std::vector<std::uint8_t> out(lib.zlibCompressBound(compressor.get(), size));
    out.resize(lib.zlibCompress(compressor.get(), rows, size, out.data(), out.size()));
    return out;
}

} // namespace

std::string encodePng(const IndexedImage& image, const PngCompression& compression)
{
    const DeflateLibrary* lib = deflateLibrary();
    if (!lib || image.width <= 0 || image.height <= 0)
        return {};
    try {
        const bool packed = compression.bitDepth == 4;
        std::size_t rowsSize = 0;
        const std::unique_ptr<std::uint8_t[]> rows = filteredRows(image, packed, compression.filter, rowsSize);
        const std::size_t stride = rowsSize / static_cast<std::size_t>(image.height);   // a row and its filter byte
        const std::vector<std::uint8_t> deflated =
            compression.deflater == Deflater::Rows ? rowsAsZlib(*lib, rows.get(), rowsSize, stride)
                                                   : libdeflateZlib(*lib, rows.get(), rowsSize, compression.level);
        if (deflated.empty())
            return {};
        const std::size_t size = deflated.size();

        std::string bytes("\x89PNG\r\n\x1a\n", 8);
        bytes.reserve(size + 256);
        std::string header;
        appendBigEndian(header, static_cast<std::uint32_t>(image.width));
        appendBigEndian(header, static_cast<std::uint32_t>(image.height));
        // Bit depth, colour type 3 (indexed), deflate, the five filter types, no interlace.
        header += {static_cast<char>(packed ? 4 : 8), 3, 0, 0, 0};
        appendChunk(bytes, *lib, "IHDR", header.data(), header.size());
        std::uint8_t palette[16 * 3];
        for (std::size_t i = 0; i < 16; ++i) {
            palette[3 * i] = image.palette[i].r;
            palette[3 * i + 1] = image.palette[i].g;
            palette[3 * i + 2] = image.palette[i].b;
        }
        appendChunk(bytes, *lib, "PLTE", palette, sizeof palette);
        if (image.transparentIndex >= 0 && image.transparentIndex < 16) {
            // Alphas for the entries up to the transparent one; the rest are opaque.
            std::uint8_t alpha[16];
            std::fill(alpha, alpha + 16, std::uint8_t{255});
            alpha[image.transparentIndex] = 0;
            appendChunk(bytes, *lib, "tRNS", alpha, static_cast<std::size_t>(image.transparentIndex + 1));
        }
        if (image.pixelsPerMetre > 0) {
            std::string phys;
            appendBigEndian(phys, static_cast<std::uint32_t>(image.pixelsPerMetre));
            appendBigEndian(phys, static_cast<std::uint32_t>(image.pixelsPerMetre));
            phys += '\1';   // per metre
            appendChunk(bytes, *lib, "pHYs", phys.data(), phys.size());
        }
        appendChunk(bytes, *lib, "IDAT", deflated.data(), size);
        appendChunk(bytes, *lib, "IEND", "", 0);
        return bytes;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

bool pngWriterLoaded(const std::string& path, std::string& error)
{
    if (deflateLibrary())
        return true;
    error = "cannot write " + quotedText(path) + ": libdeflate cannot be loaded: " + quotedText(deflateLibraryError());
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
