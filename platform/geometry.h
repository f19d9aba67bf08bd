// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places and rectangles on the screen or in a picture, always x before y.

namespace tastmod {

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// A rectangle by its top left corner and its size: columns x .. x + width - 1, rows
// y .. y + height - 1.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    // The rectangle from corner (x1, y1) to corner (x2, y2), both included.
    static constexpr Rect corners(int x1, int y1, int x2, int y2) { return {x1, y1, x2 - x1 + 1, y2 - y1 + 1}; }
    constexpr int right() const { return x + width - 1; }    // the last column
    constexpr int bottom() const { return y + height - 1; }  // the last row
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace tastmod
