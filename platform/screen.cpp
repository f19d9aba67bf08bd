#include "platform/screen.h"

#include <algorithm>

namespace tastmod {

const std::array<Rgb, 16> standardPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

Rgb backgroundColour(int value)
{
    value &= 63;
    auto channel = [value](int highBit, int lowBit) {
        int level = ((value >> highBit) & 1) * 0xAA + ((value >> lowBit) & 1) * 0x55;
        return static_cast<std::uint8_t>(level);
    };
    return {channel(2, 5), channel(1, 4), channel(0, 3)};
}

Screen::Screen() : pixels_(static_cast<std::size_t>(width * height), 0) {}

void Screen::fill(int x1, int y1, int x2, int y2, int colour)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width - 1);
    y2 = std::min(y2, height - 1);
    if (x1 > x2 || y1 > y2)
        return;
    auto value = static_cast<std::uint8_t>(colour & 15);
    auto row = pixels_.begin() + y1 * width;
    for (int y = y1; y <= y2; ++y, row += width)
        std::fill(row + x1, row + x2 + 1, value);
    ++changes_;
}

void Screen::writeRow(int x, int y, const std::uint8_t* colours, int count)
{
    if (y < 0 || y >= height)
        return;
    int from = std::max(0, -x), to = std::min(count, width - x);
    if (from >= to)
        return;
    std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y * width + x);
    for (int i = from; i < to; ++i)
        row[i] = static_cast<std::uint8_t>(colours[i] & 15);
    ++changes_;
}

void Screen::clear()
{
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    ++changes_;
}

void Screen::setBackgroundValue(int value)
{
    backgroundValue_ = value & 63;
    ++changes_;
}

std::array<Rgb, 16> Screen::palette() const
{
    auto p = standardPalette;
    p[0] = backgroundColour(backgroundValue_);
    return p;
}

} // namespace tastmod
