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
        // Eight pixels at a time: where all eight have one colour (most of a screen), one table
        // entry stored four times; else two pixels at a time, one table entry, one eight-byte
        // store each. The program's first picture is converted by code the browser has not
        // optimised yet, so every operation saved there counts.
        static_assert(Screen::width % 8 == 0);
        constexpr std::uint64_t eachByte = 0x0101010101010101u;
        std::uint8_t* out = &rgba_[static_cast<std::size_t>(y) * rowBytes];
        for (int x = 0; x < Screen::width; x += 8, out += 32) {
            std::uint64_t eight;
            std::memcpy(&eight, colours + x, 8);
            if (eight == (eight & 0xff) * eachByte) {
                const std::uint64_t pair = pairs_[(colours[x] & 15) * 17];
                for (int i = 0; i < 32; i += 8)
                    std::memcpy(out + i, &pair, 8);
                continue;
            }
            for (int i = 0; i < 8; i += 2)
                std::memcpy(out + i * 4, &pairs_[(colours[x + i] & 15) | (colours[x + i + 1] & 15) << 4], 8);
        }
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
