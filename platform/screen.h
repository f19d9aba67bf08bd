// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 640 x 480, 16-colour screen as colour numbers in memory, with the background value that
// colour 0 shows. All primitives draw here; backends only show it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tastmod {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The standard 16-colour palette (colour 0 black; the screen shows the background value instead).
extern const std::array<Rgb, 16> standardPalette;
// A background value 0..63: bits 2, 1, 0 red, green, blue at 2/3; bits 5, 4, 3 at 1/3.
Rgb backgroundColour(int value);

class Screen {
public:
    static constexpr int width = 640;
    static constexpr int height = 480;

    Screen();
    Screen(const Screen& other);
    Screen& operator=(const Screen& other) = default;
    Screen(Screen&& other) noexcept = default;
    Screen& operator=(Screen&& other) noexcept = default;

    std::uint8_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width + x)]; }
    // Sets a pixel if it lies on the screen; colours count modulo 16.
    void set(int x, int y, int colour)
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        pixels_[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(colour & 15);
        plain_[static_cast<std::size_t>(y)] = {};
        ++changes_;
    }
    // Fills the box (x1, y1)-(x2, y2), corners included, clipped to the screen once; the same
    // pixels as set() for every point of the box.
    void fill(int x1, int y1, int x2, int y2, int colour);
    void clear();
    // Writes colours (each taken modulo 16) to a row from (x, y) rightwards, clipped to the screen.
    void writeRow(int x, int y, const std::uint8_t* colours, int count);
    // Sets the points (xs[i], ys[i]), i < count, each at its nearest pixel (ties to even), as set()
    // would one after the other. `box` holds every point (edges included); it is checked once, so a
    // run wholly on the screen is written without a check per point, and the change is counted
    // once for the run. A box that is partly off the screen checks each point.
    struct RunBox {
        float left, top, right, bottom;
    };
    void setRun(const float* xs, const float* ys, std::size_t count, const RunBox& box, int colour);
    // The pixel indices (y * width + x) of the points of a run whose box rounds wholly onto the
    // screen, as setRun() would set them; false, and `at` left alone, for any other box.
    static bool runIndices(const float* xs, const float* ys, std::size_t count, const RunBox& box,
                           std::uint32_t* at);
    // Pixels by index, base + at[i], every one on the screen, all in rows firstRow .. lastRow:
    // a run worked out once with runIndices() and set again on every renewal, or a text's ink.
    struct IndexRun {
        const std::uint32_t* at = nullptr;
        std::size_t count = 0;
        int firstRow = 0, lastRow = -1;
        std::uint32_t base = 0;
    };
    void setIndices(const IndexRun& run, int colour);

    int backgroundValue() const { return backgroundValue_; }
    void setBackgroundValue(int value);

    // Palette as shown now: entry 0 is the background value's colour, 1..15 the standard palette.
    std::array<Rgb, 16> palette() const;

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Grows with every change; backends compare it to present only what changed.
    std::uint64_t changeCount() const { return changes_; }

private:
    std::vector<std::uint8_t> pixels_;
    int backgroundValue_ = 0;
    std::uint64_t changes_ = 1;
    std::uint64_t clearAt_ = 1;   // the change count when every pixel was last 0
    // For each row, columns `from` .. `to` that hold only `colour` and have not been drawn on
    // since they were filled with it, so a renewal's wipe skips the rows nothing was drawn in.
    struct PlainSpan {
        std::int16_t from = 0, to = -1;
        std::uint8_t colour = 0;
    };
    void drawnInRows(int first, int last);
    std::vector<PlainSpan> plain_;
};

} // namespace tastmod
