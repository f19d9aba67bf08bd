// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixels of the carrier runs drawn so far. A renewal draws the same runs at the same cells,
// zero lines and amplitudes as the one before, so each run's pixel indices are worked out once
// and then set again: the same pixels as rounding its points anew. Looking a run up allocates
// nothing.
#include "pages/framework/carrier_sines.h"
#include "platform/screen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tastmod {

class CarrierPixels {
public:
    // A run's sines, and where they go: x = t + cellX, y = zeroY - amplitude * sine.
    struct Key {
        CarrierSines::Key sines;
        float cellX, zeroY, amplitude;
    };

    CarrierPixels();

    // The run stored for `key`, if any.
    std::optional<Screen::IndexRun> find(const Key& key) const;
    // Stores a run's pixel indices (all on the screen, in rows firstRow .. lastRow).
    Screen::IndexRun add(const Key& key, const std::uint32_t* at, std::size_t count, int firstRow, int lastRow);

private:
    // A program that kept drawing new runs would otherwise hold them all; this many cover every
    // page several times over.
    static constexpr std::size_t mostRuns = 1024;
    static constexpr std::size_t slotCount = 2 * mostRuns;   // a power of two, at most half full
    static constexpr std::size_t keyWords = 10;

    using Bits = std::array<std::uint32_t, keyWords>;
    static Bits bitsOf(const Key& key);
    static std::size_t slotOf(const Bits& bits);

    struct Entry {
        Bits bits;
        std::vector<std::uint32_t> at;
        int firstRow, lastRow;
    };
    std::vector<Entry> entries_;
    std::vector<std::int32_t> slots_;   // index into entries_, -1 when free
};

} // namespace tastmod
