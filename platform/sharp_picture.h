// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture enlarged to an output (the page's canvas, the window), in device pixels, sharply: as
// if each screen pixel
// were first enlarged to a block of k x k (k the whole factor at or just above the size) and that
// then drawn to the exact size with linear filtering. A screen pixel stays a crisp block whose
// edge blends into the next one over at most one device pixel; at a whole factor every device
// pixel is a screen pixel's. Made here rather than by the browser, because a browser drawing
// through a canvas k times the screen's size spends most of the page's first frame making that
// canvas; and rather than by SDL's software renderer, which rescales the whole window for every
// change, where this makes only the rows that changed. The pixels are 32 bits, four channels of
// a byte each in any order (RGBA for the page, ARGB for the window).
#include "platform/screen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tastmod {

class SharpPicture {
public:
    // Receives device rows [first, first + count) as pixels of 4 bytes, row after row, `count`
    // at most bandRows(); the bytes are valid until the next band.
    using Show = std::function<void(const std::uint8_t* rgba, int first, int count)>;

    // The size in device pixels; every row needs filling after a change.
    void resize(int width, int height);
    // Device rows [first, end) made anew from `screenPixels` (the screen's 640 x 480 pixels of
    // 4 bytes, row after row) and shown band after band, top down.
    void fill(const std::uint8_t* screenPixels, int first, int end, const Show& show);
    // The same from a picture whose row(0) starts the screen's pixels, row after row.
    template <class Picture>
    void fill(const Picture& picture, int first, int end, const Show& show)
    {
        fill(reinterpret_cast<const std::uint8_t*>(picture.row(0)), first, end, show);
    }
    // The device rows [first, end) that show screen rows [screenFirst, screenEnd), blended edges
    // included; first == end when none does.
    struct DeviceRows {
        int first = 0, end = 0;
    };
    DeviceRows deviceRows(int screenFirst, int screenEnd) const;

    int width() const { return width_; }
    int height() const { return height_; }
    // A band's rows: about 256 KiB, so the memory written is the same few pages each time
    // (memory touched for the first time costs a page fault per 4 KiB, more than drawing it).
    int bandRows() const { return bandRows_; }

private:
    // A device column (row) shows screen column (row) `a`, blended with `b` by weight/256.
    struct Tap {
        int a = 0;
        int b = 0;
        int weight = 0;
    };
    // A screen row enlarged across, and which one it is (-1: none yet).
    struct Across {
        int screenRow = -1;
        std::vector<std::uint32_t> pixels;
    };
    static std::vector<Tap> taps(int size, int screenSize, int k);
    const std::uint32_t* across(const std::uint8_t* screenPixels, int screenRow);

    int width_ = 0;
    int height_ = 0;
    int bandRows_ = 1;
    std::vector<Tap> columns_, rows_;
    // Every byte of a band is written before it is shown, so it is not cleared first.
    std::unique_ptr<std::uint32_t[]> band_;
    Across across_[2];
    int older_ = 0;
};

} // namespace tastmod
