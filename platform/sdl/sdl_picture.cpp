// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the window backend: colour numbers to ARGB through the palette the screen shows
// now, and the picture's place in the window: the largest 4:3 size, or whole factors only, centred.
// Supports only the 640 x 480 screen. With whole factors a window smaller than 640 x 480 shows the
// middle of the picture at factor 1.
#include "platform/sdl/sdl_picture.h"

#include <algorithm>
#include <cstdint>

namespace tastmod {

int windowScale(int requested, int usableWidth, int usableHeight)
{
    if (requested >= 1)
        return requested;
    return std::max(1, std::min(usableWidth / Screen::width, usableHeight / Screen::height));
}

int fittingScale(int requested, int usableWidth, int usableHeight)
{
    return std::max(1, std::min(requested, windowScale(0, usableWidth, usableHeight)));
}

PictureRect pictureRect(int outputWidth, int outputHeight, Scaling scaling)
{
    int w = 0, h = 0;
    if (scaling == Scaling::Whole) {
        const int scale = windowScale(0, outputWidth, outputHeight);
        w = Screen::width * scale;
        h = Screen::height * scale;
    } else if (std::int64_t{outputWidth} * Screen::height <= std::int64_t{outputHeight} * Screen::width) {
        w = outputWidth;   // narrower than 4:3: bars above and below
        h = static_cast<int>((std::int64_t{outputWidth} * 2 * Screen::height + Screen::width) / (2 * Screen::width));
    } else {
        h = outputHeight;   // wider than 4:3: bars left and right
        w = static_cast<int>((std::int64_t{outputHeight} * 2 * Screen::width + Screen::height) / (2 * Screen::height));
    }
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, std::max(w, 1), std::max(h, 1)};
}

int sharpFactor(const PictureRect& picture)
{
    const int across = (picture.width + Screen::width - 1) / Screen::width;
    const int down = (picture.height + Screen::height - 1) / Screen::height;
    return std::max({1, across, down});
}

bool wholeFactor(const PictureRect& picture)
{
    const int factor = sharpFactor(picture);
    return picture.width == Screen::width * factor && picture.height == Screen::height * factor;
}

ArgbPicture::ArgbPicture() : argb_(static_cast<std::size_t>(Screen::width * Screen::height), 0xFF000000u) {}

ArgbPicture::Rows ArgbPicture::update(const Screen& screen)
{
    return changed_.update(screen, [this](int y, const std::uint8_t* colours, const std::array<Rgb, 16>& palette) {
        std::array<std::uint32_t, 16> lookUp{};
        for (std::size_t i = 0; i < 16; ++i)
            lookUp[i] = 0xFF000000u | (std::uint32_t{palette[i].r} << 16) | (std::uint32_t{palette[i].g} << 8) |
                        std::uint32_t{palette[i].b};
        std::uint32_t* out = &argb_[static_cast<std::size_t>(y) * Screen::width];
        for (int x = 0; x < Screen::width; ++x)
            out[x] = lookUp[colours[x] & 15];
    });
}

} // namespace tastmod
