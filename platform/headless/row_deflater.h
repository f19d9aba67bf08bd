// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A deflate encoder (RFC 1951) for a picture's filtered rows. Most of a screen repeats the row
// above or a run of one colour, so those matches are tried first at every place; a short hash
// chain finds the rest (letters, marks, curves that repeat along a row). One block with
// codes made for the picture, or stored blocks when that would be larger.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tastmod {

struct RowDeflateSettings {
    int chainDepth = 16;   // earlier places with the same six bytes looked at, at most
    int goodEnough = 64;   // a match this long is taken without looking further
    int lazyBelow = 32;    // a shorter match waits to see if the next place starts a longer one
    int addedBelow = 32;   // the places inside a shorter match go into the hash chains
};

// The raw deflate stream of `size` bytes in rows of `stride` bytes (its filter byte included).
// Empty only when memory runs out.
std::vector<std::uint8_t> deflateRows(const std::uint8_t* data, std::size_t size, std::size_t stride,
                                      const RowDeflateSettings& settings = {});

} // namespace tastmod
