// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sharp_picture.h"

#include "platform/picture_fit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tastmod {
namespace {

// Two pixels blended, q by weight/256, two channels at a time; opaque stays opaque.
std::uint32_t blend(std::uint32_t p, std::uint32_t q, std::uint32_t weight)
{
    // The weight runs from 0 to 256, both ends included. A channel reaches at most 255 * 256 + 128
    // = 65408, which fits its 16 bits, so nothing carries into the next channel.
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t even = ((p & 0x00ff00ffu) * keep + (q & 0x00ff00ffu) * weight + 0x00800080u) >> 8;
    const std::uint32_t odd = (((p >> 8) & 0x00ff00ffu) * keep + ((q >> 8) & 0x00ff00ffu) * weight + 0x00800080u) >> 8;
    return (even & 0x00ff00ffu) | ((odd & 0x00ff00ffu) << 8);
}

} // namespace

// Linear filtering samples the enlarged picture at the device pixel's centre, between the two
// nearest of its pixel centres; both lie in one screen pixel's block except next to its edge.
std::vector<SharpPicture::Tap> SharpPicture::taps(int size, int screenSize, int k)
{
    std::vector<Tap> out(static_cast<std::size_t>(size));
    // Enlarged pixels per device pixel. For 640 screen pixels, k = 2 and size 1000 it is 1.28;
    // device pixel 1 then samples at u = 1.42, between enlarged pixels 1 and 2, so a = 0, b = 1
    // and the weight is 108.
    const double step = static_cast<double>(screenSize) * k / size;
    const int last = screenSize * k - 1;
    for (int o = 0; o < size; ++o) {
        // With a step below 1 the first centres fall left of the picture and are held at 0.
        const double u = std::max(0.0, (o + 0.5) * step - 0.5);
        const int i = std::min(static_cast<int>(u), last);
        Tap& tap = out[static_cast<std::size_t>(o)];
        tap.a = i / k;
        tap.b = std::min(i + 1, last) / k;
        if (tap.a != tap.b)
            tap.weight = static_cast<int>(std::lround((u - i) * 256));
    }
    return out;
}

void SharpPicture::resize(int width, int height)
{
    // At least 1 each way, as both sizes are divisors below and std::clamp needs height_ to be no
    // less than 1.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    const int k = sharpFactor({0, 0, width_, height_});
    columns_ = taps(width_, Screen::width, k);
    rows_ = taps(height_, Screen::height, k);
    // A band holds about 65536 pixels: 34 rows at a width of 1920, and one row when the window is
    // wider than 65536.
    bandRows_ = std::clamp(65536 / width_, 1, height_);
    band_.reset(new std::uint32_t[static_cast<std::size_t>(width_) * bandRows_]);
    for (Across& a : across_) {
        // Cached rows have the old width, so they are dropped.
        a.screenRow = -1;
        a.pixels.resize(static_cast<std::size_t>(width_));
    }
}

const std::uint32_t* SharpPicture::across(const std::uint8_t* screenPixels, int screenRow)
{
    for (int i = 0; i < 2; ++i)
        if (across_[i].screenRow == screenRow) {
            // The other slot becomes the next to be replaced. fill relies on this: fetching its
            // lower row cannot overwrite the upper row it still points to.
            older_ = i ^ 1;
            return across_[i].pixels.data();
        }
    Across& a = across_[older_];
    older_ ^= 1;
    const std::uint8_t* bytes = screenPixels + static_cast<std::size_t>(screenRow) * Screen::width * 4;
    std::uint32_t* out = a.pixels.data();
    for (const Tap& tap : columns_) {
        std::uint32_t p;
        // Copied bytewise, as the screen's bytes need not be aligned for a 32-bit read.
        std::memcpy(&p, bytes + tap.a * 4, 4);
        if (tap.weight != 0) {
            std::uint32_t q;
            std::memcpy(&q, bytes + tap.b * 4, 4);
            p = blend(p, q, static_cast<std::uint32_t>(tap.weight));
        }
        *out++ = p;
    }
    a.screenRow = screenRow;
    return a.pixels.data();
}

SharpPicture::DeviceRows SharpPicture::deviceRows(int screenFirst, int screenEnd) const
{
    // A device row shows screen rows a and b (b only when blended), and they grow with the row.
    DeviceRows out{height_, height_};
    for (int y = 0; y < height_; ++y) {
        const Tap& tap = rows_[static_cast<std::size_t>(y)];
        const int low = tap.a, high = tap.weight != 0 ? tap.b : tap.a;
        if (high < screenFirst)
            continue;
        // Screen rows never decrease down the window, so no later device row can match.
        if (low >= screenEnd)
            break;
        if (out.first == height_)
            out.first = y;
        out.end = y + 1;
    }
    // A shrunken picture can skip the asked screen rows altogether; the result is then an empty
    // range.
    if (out.first == height_)
        return {0, 0};
    return out;
}

void SharpPicture::fill(const std::uint8_t* screenPixels, int first, int end, const Show& show)
{
    first = std::max(first, 0);
    end = std::min(end, height_);
    // The screen's rows may have changed since the last fill.
    for (Across& a : across_)
        a.screenRow = -1;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    while (first < end) {
        const int count = std::min(end - first, bandRows_);
        std::uint32_t* out = band_.get();
        for (int y = first; y < first + count; ++y, out += width_) {
            const Tap& tap = rows_[static_cast<std::size_t>(y)];
            const std::uint32_t* upper = across(screenPixels, tap.a);
            // Weight 0 means the row lies inside one screen row's block, so it is copied without
            // fetching tap.b.
            if (tap.weight == 0) {
                std::memcpy(out, upper, rowBytes);
            } else {
                const std::uint32_t* lower = across(screenPixels, tap.b);
                for (int x = 0; x < width_; ++x)
                    out[x] = blend(upper[x], lower[x], static_cast<std::uint32_t>(tap.weight));
            }
        }
        // The next pass overwrites the band, so show must be done with the pixels when it returns.
        // A full 1920 x 1080 fill makes 32 calls, the last with 26 rows.
        show(reinterpret_cast<const std::uint8_t*>(band_.get()), first, count);
        first += count;
    }
}

} // namespace tastmod
