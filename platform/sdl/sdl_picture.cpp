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

Rect pictureRect(int outputWidth, int outputHeight, Scaling scaling)
{
    if (scaling == Scaling::Sharp)
        return fourToThreeFit(outputWidth, outputHeight);
    const int scale = windowScale(0, outputWidth, outputHeight);
    return {(outputWidth - Screen::width * scale) / 2, (outputHeight - Screen::height * scale) / 2, Screen::width * scale,
            Screen::height * scale};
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
