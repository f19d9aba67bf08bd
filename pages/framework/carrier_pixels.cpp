// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/framework/carrier_pixels.h"

#include <algorithm>
#include <cstring>

namespace tastmod {

// Keeps the pixel indices of drawn runs in a hash table with linear probing: slots_ holds
// positions in entries_, which owns the keys and indices. add does not look for an equal key, so
// it belongs after a find that missed. Both start from slotOf and step alike, so find meets what
// add placed.
CarrierPixels::CarrierPixels() : slots_(slotCount, -1) { entries_.reserve(mostRuns); }

CarrierPixels::Bits CarrierPixels::bitsOf(const Key& key)
{
    // Keys compare bit for bit: 0 and -0, or two different NaNs, are different runs.
    const float fields[keyWords] = {key.sines.pi,     key.sines.step,  key.sines.tFrom, key.sines.tTo,
                                    key.sines.period, key.sines.phase, key.sines.extraPhase,
                                    key.cellX,        key.zeroY,       key.amplitude};
    Bits bits;
    static_assert(sizeof bits == sizeof fields);
    std::memcpy(bits.data(), fields, sizeof fields);
    return bits;
}

std::size_t CarrierPixels::slotOf(const Bits& bits)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::uint32_t word : bits)
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
    // The mask works as a modulo because slotCount is a power of two: 2048 slots give 0 to 2047.
    return static_cast<std::size_t>(h >> 32) & (slotCount - 1);
}

std::optional<Screen::IndexRun> CarrierPixels::find(const Key& key) const
{
    const Bits bits = bitsOf(key);
    // This ends because at least half the slots are free; entries are never removed singly, so a
    // free slot proves the key absent.
    for (std::size_t slot = slotOf(bits);; slot = (slot + 1) & (slotCount - 1)) {
        const std::int32_t index = slots_[slot];
        if (index < 0)
            return std::nullopt;
        const Entry& e = entries_[static_cast<std::size_t>(index)];
        if (e.bits == bits)
            return Screen::IndexRun{e.at.data(), e.at.size(), e.firstRow, e.lastRow};
    }
}

Screen::IndexRun CarrierPixels::add(const Key& key, const std::uint32_t* at, std::size_t count, int firstRow,
                                    int lastRow)
{
    // Clearing frees every stored index array, so pointers from earlier find or add calls dangle
    // after the 1025th run.
    if (entries_.size() >= mostRuns) {
        entries_.clear();
        std::fill(slots_.begin(), slots_.end(), -1);
    }
    const Bits bits = bitsOf(key);
    std::size_t slot = slotOf(bits);
    while (slots_[slot] >= 0)
        slot = (slot + 1) & (slotCount - 1);
    // Taken before emplace_back, the size is the new entry's position.
    slots_[slot] = static_cast<std::int32_t>(entries_.size());
    Entry& e = entries_.emplace_back(Entry{bits, std::vector<std::uint32_t>(at, at + count), firstRow, lastRow});
    return {e.at.data(), e.at.size(), e.firstRow, e.lastRow};
}

} // namespace tastmod
