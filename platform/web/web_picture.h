// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the browser backend: the 640 x 480 screen as RGBA bytes, the layout of a canvas
// ImageData. No Emscripten here, so tests can use it.
#include "platform/changed_rows.h"
#include "platform/screen.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tastmod {

class RgbaPicture {
public:
    static constexpr int rowBytes = Screen::width * 4;

    RgbaPicture();

    using Rows = ChangedRows::Rows;
    // Converts the rows that changed since the last call (all of them when the palette the screen
    // shows has changed) and reports them, so a blinking prompt costs one text row, not the screen.
    Rows update(const Screen& screen);

    const std::uint8_t* row(int y) const { return rgba_.get() + static_cast<std::size_t>(y) * rowBytes; }

private:
    // Two neighbouring pixels as RGBA for each pair of colour numbers (left one in the low four
    // bits), and the palette they were made for.
    void makePairs(const std::array<Rgb, 16>& palette);

    ChangedRows changed_;
    std::array<std::uint64_t, 256> pairs_{};
    std::array<Rgb, 16> pairsPalette_{};
    bool pairsMade_ = false;
    // Written whole by the first update, so not cleared before.
    std::unique_ptr<std::uint8_t[]> rgba_;
};

} // namespace tastmod
