// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_fit.h"

#include "platform/screen.h"

#include <algorithm>
#include <cstdint>

namespace tastmod {

// Places the 4:3 picture in a room with integer arithmetic alone, then derives from its size the
// factor for enlarging the screen.
Rect fourToThreeFit(int roomWidth, int roomHeight)
{
    // In 64 bits the products below cannot overflow; negative sizes count as 0.
    const std::int64_t w = std::max(roomWidth, 0), h = std::max(roomHeight, 0);
    std::int64_t width = 0, height = 0;
    if (w * Screen::height <= h * Screen::width) {
        width = w;   // narrower than 4:3: room left above and below
        // Adding half the divisor rounds to nearest: a room of 802 x 1000 gives 770560 / 1280 =
        // 602.
        height = (w * 2 * Screen::height + Screen::width) / (2 * Screen::width);
    } else {
        height = h;   // wider than 4:3: room left and right
        width = (h * 2 * Screen::width + Screen::height) / (2 * Screen::height);
    }
    return {static_cast<int>((w - width) / 2), static_cast<int>((h - height) / 2),
            static_cast<int>(std::max<std::int64_t>(width, 1)), static_cast<int>(std::max<std::int64_t>(height, 1))};
}

int sharpFactor(const Rect& picture)
{
    // Rounds up, so a width of 1024 gives 1663 / 640 = 2.
    const int across = (picture.width + Screen::width - 1) / Screen::width;
    const int down = (picture.height + Screen::height - 1) / Screen::height;
    return std::max({1, across, down});
}

bool wholeFactor(const Rect& picture)
{
    const int factor = sharpFactor(picture);
    // 1024 x 768 has factor 2 but is not 1280 x 960: false.
    return picture.width == Screen::width * factor && picture.height == Screen::height * factor;
}

} // namespace tastmod
