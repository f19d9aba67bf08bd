// The picture of the window backend: colour numbers to ARGB through the palette the screen shows
// now, whole-factor scaling and centring. Supports only the 640 x 480 screen and whole factors;
// a window smaller than 640 x 480 shows the middle of the picture at factor 1.
#include "platform/sdl/sdl_picture.h"

#include <algorithm>
#include <cstring>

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

PictureRect pictureRect(int outputWidth, int outputHeight)
{
    int scale = windowScale(0, outputWidth, outputHeight);
    int w = Screen::width * scale, h = Screen::height * scale;
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

ArgbPicture::ArgbPicture()
    : colours_(static_cast<std::size_t>(Screen::width * Screen::height), 0),
      argb_(static_cast<std::size_t>(Screen::width * Screen::height), 0xFF000000u)
{
}

ArgbPicture::Rows ArgbPicture::update(const Screen& screen)
{
    const auto palette = screen.palette();
    const auto& colours = screen.pixels();
    // A new palette (the background value changed) recolours every pixel.
    const bool all = !valid_ || palette != palette_;
    std::array<std::uint32_t, 16> lookUp{};
    for (std::size_t i = 0; i < 16; ++i)
        lookUp[i] = 0xFF000000u | (std::uint32_t{palette[i].r} << 16) | (std::uint32_t{palette[i].g} << 8) |
                    std::uint32_t{palette[i].b};

    int first = Screen::height, last = -1;
    for (int y = 0; y < Screen::height; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * Screen::width;
        if (!all && std::memcmp(&colours[at], &colours_[at], Screen::width) == 0)
            continue;
        std::memcpy(&colours_[at], &colours[at], Screen::width);
        for (std::size_t x = 0; x < Screen::width; ++x)
            argb_[at + x] = lookUp[colours[at + x] & 15];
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
