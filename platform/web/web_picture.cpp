// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the browser backend: colour numbers to RGBA through the palette the screen shows
// now. Supports only the 640 x 480 screen; scaling is the page's business (CSS, nearest neighbour).
#include "platform/web/web_picture.h"

#include <cstring>

namespace tastmod {

RgbaPicture::RgbaPicture() : rgba_(new std::uint8_t[static_cast<std::size_t>(Screen::height) * rowBytes]) {}

RgbaPicture::Rows RgbaPicture::update(const Screen& screen)
{
    return changed_.update(screen, [this](int y, const std::uint8_t* colours, const std::array<Rgb, 16>& palette) {
        // The palette as whole pixels, one four-byte store each.
        std::array<std::uint32_t, 16> pixels;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const std::uint8_t rgba[4] = {palette[i].r, palette[i].g, palette[i].b, 255};
            std::memcpy(&pixels[i], rgba, 4);
        }
        std::uint8_t* out = &rgba_[static_cast<std::size_t>(y) * rowBytes];
        for (int x = 0; x < Screen::width; ++x, out += 4)
            std::memcpy(out, &pixels[colours[x] & 15], 4);
    });
}

} // namespace tastmod
