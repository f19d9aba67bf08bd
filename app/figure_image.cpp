// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/figure_image.h"

#include <algorithm>

namespace tastmod {

// Cuts a box out of a picture by copying its rows one by one into a smaller pixel buffer.
IndexedImage cropImage(const IndexedImage& image, int x, int y, int width, int height)
{
    IndexedImage part = image;
    part.width = width;
    part.height = height;
    part.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int row = 0; row < height; ++row) {
        // Rows lie image.width apart: in a 640-wide image the box at (457, 16) starts at 16 * 640
        // + 457 = 10697.
        auto from = image.pixels.begin() + static_cast<std::ptrdiff_t>((y + row) * image.width + x);
        std::copy(from, from + width, part.pixels.begin() + static_cast<std::ptrdiff_t>(row * width));
    }
    return part;
}

} // namespace tastmod
