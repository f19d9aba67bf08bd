// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tastmod {

const std::array<Rgb, 16> standardPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

Rgb backgroundColour(int value)
{
    value &= 63;
    auto channel = [value](int highBit, int lowBit) {
        int level = ((value >> highBit) & 1) * 0xAA + ((value >> lowBit) & 1) * 0x55;
        return static_cast<std::uint8_t>(level);
    };
    return {channel(2, 5), channel(1, 4), channel(0, 3)};
}

namespace {

// Room for the screen's 300 KB, its pages made at once: a fault for each of its 75 pages the
// first time it is written costs several microseconds on a virtual machine, and a run to the menu
// takes a fourteenth longer.
std::vector<std::uint8_t> roomForPixels()
{
    const auto size = static_cast<std::size_t>(Screen::width * Screen::height);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(size);
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<std::uintptr_t>(4096);
    const auto start = (reinterpret_cast<std::uintptr_t>(pixels.data()) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(pixels.data()) + size) & ~(page - 1);
    if (end > start)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);  // a hint only
#endif
    return pixels;
}

} // namespace

Screen::Screen() : pixels_(roomForPixels()), plain_(static_cast<std::size_t>(height), PlainSpan{0, width - 1, 0})
{
    // Value-initialised, so the zeros are one fill: a fill value passed by reference might lie in
    // the vector itself, which keeps the compiler to a loop of single bytes.
    pixels_.resize(static_cast<std::size_t>(width * height));
}

Screen::Screen(const Screen& other)
    : pixels_(roomForPixels()), backgroundValue_(other.backgroundValue_), changes_(other.changes_),
      clearAt_(other.clearAt_), plain_(other.plain_)
{
    pixels_.assign(other.pixels_.begin(), other.pixels_.end());
}

void Screen::fill(int x1, int y1, int x2, int y2, int colour)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width - 1);
    y2 = std::min(y2, height - 1);
    if (x1 > x2 || y1 > y2)
        return;
    auto value = static_cast<std::uint8_t>(colour & 15);
    auto row = pixels_.begin() + y1 * width;
    for (int y = y1; y <= y2; ++y, row += width) {
        PlainSpan& plain = plain_[static_cast<std::size_t>(y)];
        if (plain.colour == value && plain.from <= x1 && plain.to >= x2)
            continue;   // nothing drawn here since the same colour filled it
        std::memset(&*(row + x1), value, static_cast<std::size_t>(x2 - x1 + 1));
        plain = {static_cast<std::int16_t>(x1), static_cast<std::int16_t>(x2), value};
    }
    ++changes_;
}

void Screen::drawnInRows(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, height - 1);
    for (int y = first; y <= last; ++y)
        plain_[static_cast<std::size_t>(y)] = {};
}

void Screen::writeRow(int x, int y, const std::uint8_t* colours, int count)
{
    if (y < 0 || y >= height)
        return;
    int from = std::max(0, -x), to = std::min(count, width - x);
    if (from >= to)
        return;
    std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y * width + x);
    // Eight colours at a time, each taken modulo 16 by one AND of the eight.
    int i = from;
    for (; i + 8 <= to; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, colours + i, 8);
        eight &= 0x0F0F0F0F0F0F0F0Full;
        std::memcpy(row + i, &eight, 8);
    }
    for (; i < to; ++i)
        row[i] = static_cast<std::uint8_t>(colours[i] & 15);
    plain_[static_cast<std::size_t>(y)] = {};
    ++changes_;
}

namespace {

// The nearest whole number, ties to even, for |v| < 2^22: adding 1.5 x 2^23 leaves no fraction
// bits in single precision, so the sum is rounded to a whole number in the rounding mode, which is
// to nearest, ties to even. For such values this is the same as rounding v as a double.
inline int nearestPixel(float v)
{
    constexpr float shift = 12582912.0f;
    return static_cast<int>((v + shift) - shift);
}

// A coordinate rounds onto the screen, 0 .. limit - 1, when it lies in [-0.5, limit - 0.5): -0.5
// rounds to 0, limit - 0.5 to the even limit. NaN fails both tests.
inline bool roundsInside(float low, float high, int limit)
{
    return low >= -0.5f && high < static_cast<float>(limit) - 0.5f;
}

} // namespace

void Screen::setRun(const float* xs, const float* ys, std::size_t count, const RunBox& box, int colour)
{
    if (count == 0)
        return;
    const auto value = static_cast<std::uint8_t>(colour & 15);
    std::uint8_t* p = pixels_.data();
    if (roundsInside(box.left, box.right, width) && roundsInside(box.top, box.bottom, height)) {
        // Eight points at a time: the compiler turns the rounding of a block into vector code.
        std::size_t i = 0;
        for (; i + 8 <= count; i += 8) {
            int at[8];
            for (std::size_t j = 0; j < 8; ++j)
                at[j] = nearestPixel(ys[i + j]) * width + nearestPixel(xs[i + j]);
            for (std::size_t j = 0; j < 8; ++j)
                p[at[j]] = value;
        }
        for (; i < count; ++i)
            p[nearestPixel(ys[i]) * width + nearestPixel(xs[i])] = value;
#ifndef NDEBUG
        for (i = 0; i < count; ++i)
            assert(xs[i] >= box.left && xs[i] <= box.right && ys[i] >= box.top && ys[i] <= box.bottom);
#endif
        drawnInRows(nearestPixel(box.top), nearestPixel(box.bottom));
    } else {
        // Points off the screen, far away or not numbers are left out, as set() leaves them.
        for (std::size_t i = 0; i < count; ++i)
            if (roundsInside(xs[i], xs[i], width) && roundsInside(ys[i], ys[i], height))
                p[nearestPixel(ys[i]) * width + nearestPixel(xs[i])] = value;
        drawnInRows(0, height - 1);
    }
    ++changes_;
}

bool Screen::runIndices(const float* xs, const float* ys, std::size_t count, const RunBox& box, std::uint32_t* at)
{
    if (!roundsInside(box.left, box.right, width) || !roundsInside(box.top, box.bottom, height))
        return false;
    // Eight points at a time: a block of fixed length is vector code at -O2 as well, where the
    // compiler leaves loops of unknown length scalar.
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8)
        for (std::size_t j = 0; j < 8; ++j)
            at[i + j] = static_cast<std::uint32_t>(nearestPixel(ys[i + j]) * width + nearestPixel(xs[i + j]));
    for (; i < count; ++i)
        at[i] = static_cast<std::uint32_t>(nearestPixel(ys[i]) * width + nearestPixel(xs[i]));
    return true;
}

void Screen::setIndices(const IndexRun& run, int colour)
{
    if (run.count == 0)
        return;
    const auto value = static_cast<std::uint8_t>(colour & 15);
    // Local copies: a byte store may alias anything, so fields read in the loop would be read again
    // after every store.
    std::uint8_t* const p = pixels_.data() + run.base;
    const std::uint32_t* const at = run.at;
    const std::size_t count = run.count;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const std::uint32_t a = at[i], b = at[i + 1], c = at[i + 2], d = at[i + 3];
        p[a] = value;
        p[b] = value;
        p[c] = value;
        p[d] = value;
    }
    for (; i < count; ++i)
        p[at[i]] = value;
#ifndef NDEBUG
    for (i = 0; i < count; ++i)
        assert(run.base + at[i] < pixels_.size());
#endif
    drawnInRows(run.firstRow, run.lastRow);
    ++changes_;
}

void Screen::clear()
{
    // Start-up and the menu clear a screen that is clear already; only a drawn one is wiped.
    if (changes_ != clearAt_)
        std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    std::fill(plain_.begin(), plain_.end(), PlainSpan{0, width - 1, 0});
    clearAt_ = ++changes_;
}

void Screen::setBackgroundValue(int value)
{
    const bool clear = changes_ == clearAt_;
    backgroundValue_ = value & 63;
    ++changes_;
    if (clear)
        clearAt_ = changes_;
}

std::array<Rgb, 16> Screen::palette() const
{
    auto p = standardPalette;
    p[0] = backgroundColour(backgroundValue_);
    return p;
}

} // namespace tastmod
