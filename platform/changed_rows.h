// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window and the browser backends share in showing the screen: which rows changed since
// the last look (all of them when the palette the screen shows has changed), so a blinking
// character costs one text row, not the whole screen. Each backend converts the rows to its own
// pixel format.
#include "platform/screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tastmod {

class ChangedRows {
public:
    struct Rows {
        int first = 0, count = 0;   // count 0: nothing changed
    };

    ChangedRows() : colours_(static_cast<std::size_t>(Screen::width * Screen::height), 0) {}

    // Calls convert(y, colours of row y, palette) for every row that changed and reports them.
    template <class Convert>
    Rows update(const Screen& screen, Convert convert)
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
            convert(y, &colours[at], palette);
            first = std::min(first, y);
            last = y;
        }
        palette_ = palette;
        valid_ = true;
        if (last < 0)
            return {};
        return {first, last - first + 1};
    }

private:
    std::vector<std::uint8_t> colours_;   // the colour numbers last converted
    std::array<Rgb, 16> palette_{};
    bool valid_ = false;
};

} // namespace tastmod
