// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/icon_picture.h"

#include <cmath>

namespace tastmod {
namespace {

constexpr int bits[4] = {1, 0, 1, 1};

// Colour numbers of the standard palette.
constexpr int blue = 1, darkGrey = 8, lightBlue = 9, lightRed = 12, white = 15;

} // namespace

void drawIconPicture(Platform& sys, int size)
{
    const double s = size / 48.0;  // the picture is laid out on a 48 x 48 grid
    auto px = [s](double grid) { return grid * s; };
    sys.fillBox(0, 0, size - 1, size - 1, white);
    for (int ring = 0; ring < std::max(1, size / 48 * 2); ++ring)
        sys.drawBox(ring, ring, size - 1 - ring, size - 1 - ring, darkGrey);

    // The bit row: a filled cell for a 1, a low line for a 0.
    const double left = 4, cell = 10;
    for (int k = 0; k < 4; ++k) {
        double x1 = px(left + k * cell), x2 = px(left + (k + 1) * cell) - 1;
        if (bits[k])
            sys.fillBox(x1, px(7), x2, px(15), blue);
        else
            sys.drawLine(x1, px(15), x2, px(15), blue);
    }

    // The carrier, keyed on and off by the bits: one period a cell, joined point to point.
    const double zero = px(31), amplitude = px(10);
    sys.drawLine(px(left), zero, px(left + 4 * cell), zero, darkGrey);
    double lastX = px(left), lastY = zero;
    for (double t = 0; t <= 4 * cell; t += 0.25 / s) {
        int k = std::min(3, static_cast<int>(t / cell));
        double y = zero - (bits[k] ? amplitude : 0) * std::sin(2 * 3.14159265358979 * t / cell);
        double x = px(left + t);
        for (int w = 0; w < std::max(1, static_cast<int>(s / 2)); ++w)
            sys.drawLine(lastX, lastY + w, x, y + w, lightRed);
        lastX = x;
        lastY = y;
    }
    // The bottom bar of the pages.
    sys.fillBox(px(4), px(43), px(44), px(44), lightBlue);
}

} // namespace tastmod
