// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the window backend: the 640 x 480 screen in ARGB pixels, the whole scale factor
// of the window at start, and where the picture sits in the window. No SDL here, so tests can use it.
#include "platform/changed_rows.h"
#include "platform/picture_fit.h"
#include "platform/screen.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tastmod {

// The window's scale: `requested` when it is 1 or more, else the largest whole factor at which
// 640 x 480 fits `usableWidth` x `usableHeight` (at least 1).
int windowScale(int requested, int usableWidth, int usableHeight);
// A requested scale (1 or more) made no larger than the largest whole factor that fits (at least 1).
int fittingScale(int requested, int usableWidth, int usableHeight);

enum class Scaling {
    Sharp,   // the largest 4:3 size that fits, sharp bilinear
    Whole,   // the largest whole factor that fits, nearest neighbour
};

// Where the picture goes in an output of this size, centred; the rest stays black. Sharp: the
// largest 4:3 rectangle that fits, its long side the output's and the other rounded to a pixel.
// Whole: scaled by the largest whole factor that fits (at least 1).
Rect pictureRect(int outputWidth, int outputHeight, Scaling scaling = Scaling::Whole);

// The screen as 0xAARRGGBB pixels, row by row. It converts only the rows that changed since the
// last call and reports them, so a blinking character costs one text row, not the whole screen.
class ArgbPicture {
public:
    ArgbPicture();

    using Rows = ChangedRows::Rows;
    Rows update(const Screen& screen);

    const std::uint32_t* pixels() const { return argb_.data(); }
    const std::uint32_t* row(int y) const { return argb_.data() + static_cast<std::size_t>(y) * Screen::width; }
    static constexpr int pitchBytes = Screen::width * 4;

private:
    ChangedRows changed_;
    std::vector<std::uint32_t> argb_;
};

} // namespace tastmod
