// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the browser backend: colour numbers to RGBA through the palette the screen shows
// now. Supports only the 640 x 480 screen; scaling is the page's business (CSS, nearest neighbour).
#include "platform/web/web_picture.h"

namespace tastmod {

RgbaPicture::RgbaPicture() : rgba_(static_cast<std::size_t>(Screen::height) * rowBytes, 0) {}

RgbaPicture::Rows RgbaPicture::update(const Screen& screen)
{
    return changed_.update(screen, [this](int y, const std::uint8_t* colours, const std::array<Rgb, 16>& palette) {
        std::uint8_t* out = &rgba_[static_cast<std::size_t>(y) * rowBytes];
        for (int x = 0; x < Screen::width; ++x, out += 4) {
            const Rgb& c = palette[colours[x] & 15];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = 255;
        }
    });
}

} // namespace tastmod
