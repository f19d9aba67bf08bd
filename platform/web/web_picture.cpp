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
        if (!pairsMade_ || palette != pairsPalette_)
            makePairs(palette);
        // Two pixels at a time: one table entry, one eight-byte store.
        std::uint8_t* out = &rgba_[static_cast<std::size_t>(y) * rowBytes];
        for (int x = 0; x < Screen::width; x += 2, out += 8)
            std::memcpy(out, &pairs_[(colours[x] & 15) | (colours[x + 1] & 15) << 4], 8);
    });
}

void RgbaPicture::makePairs(const std::array<Rgb, 16>& palette)
{
    std::uint8_t pixels[16][4];
    for (std::size_t i = 0; i < 16; ++i) {
        pixels[i][0] = palette[i].r;
        pixels[i][1] = palette[i].g;
        pixels[i][2] = palette[i].b;
        pixels[i][3] = 255;
    }
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        std::uint8_t pair[8];
        std::memcpy(pair, pixels[i & 15], 4);
        std::memcpy(pair + 4, pixels[i >> 4], 4);
        std::memcpy(&pairs_[i], pair, 8);
    }
    pairsPalette_ = palette;
    pairsMade_ = true;
}

} // namespace tastmod
