// The picture of the browser backend: colour numbers to RGBA through the palette the screen shows
// now. Supports only the 640 x 480 screen; scaling is the page's business (CSS, nearest neighbour).
#include "platform/web/web_picture.h"

#include <algorithm>
#include <cstring>

namespace tastmod {

RgbaPicture::RgbaPicture()
    : colours_(static_cast<std::size_t>(Screen::width * Screen::height), 0),
      rgba_(static_cast<std::size_t>(Screen::height) * rowBytes, 0)
{
}

RgbaPicture::Rows RgbaPicture::update(const Screen& screen)
{
    const auto palette = screen.palette();
    const auto& colours = screen.pixels();
    const bool all = !valid_ || palette != palette_;

    int first = Screen::height, last = -1;
    for (int y = 0; y < Screen::height; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * Screen::width;
        if (!all && std::memcmp(&colours[at], &colours_[at], Screen::width) == 0)
            continue;
        std::memcpy(&colours_[at], &colours[at], Screen::width);
        std::uint8_t* out = &rgba_[at * 4];
        for (std::size_t x = 0; x < Screen::width; ++x, out += 4) {
            const Rgb& c = palette[colours[at + x] & 15];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = 255;
        }
        first = std::min(first, y);
        last = y;
    }
    palette_ = palette;
    valid_ = true;
    if (last < 0)
        return {};
    return {first, last - first + 1};
}

} // namespace tastmod
