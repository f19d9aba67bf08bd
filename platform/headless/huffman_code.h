// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prefix codes as deflate writes them: the length of each symbol's code from how often it occurs
// (Huffman's construction, at most `limit` bits), and the canonical codes those lengths give.
#include <cstdint>

namespace tastmod {

// Code lengths for `count` (2 to 288) symbols with the given frequencies: 0 for a symbol that
// never occurs, otherwise 1 to `limit` bits, together a complete prefix code (a lone symbol gets a
// partner of one bit, and with none at all the first two get one bit each: decoders want a code). Lengths too long for the limit are avoided by
// flattening the frequencies and building again, which costs little: it happens rarely.
void huffmanLengths(const std::uint32_t* frequencies, int count, int limit, std::uint8_t* lengths);

// The canonical codes of those lengths, bit-reversed: deflate sends a code's first bit first,
// in the low bit of each byte.
void canonicalCodes(const std::uint8_t* lengths, int count, std::uint16_t* codes);

} // namespace tastmod
