// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/huffman_code.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tastmod {
namespace {

// Turns symbol frequencies into prefix codes of limited length. huffmanLengths gathers the symbols
// that occur, sorts them by weight and has buildLengths join them into a tree whose leaf depths
// are the lengths; a tree that is too deep is rebuilt from flatter weights. canonicalCodes needs
// only the lengths, so a decoder given the same lengths can derive the same codes.
constexpr int maxSymbols = 288;
constexpr int maxBits = 15;

// Huffman's construction by two queues over the leaves sorted by weight: the joined nodes come
// out in order of weight, so neither queue needs sorting again. Returns the longest length.
int buildLengths(const std::uint32_t* weights, const int* symbols, int leaves, std::uint8_t* lengths)
{
    // Leaves fill the first slots and joined nodes follow, 2 * leaves - 1 in all. Sums are 64 bits
    // wide because 32-bit weights could overflow when added.
    std::array<std::uint64_t, 2 * maxSymbols> weight{};
    std::array<int, 2 * maxSymbols> parent{};
    for (int i = 0; i < leaves; ++i)
        weight[i] = weights[symbols[i]];
    int leaf = 0, joined = leaves, next = leaves;
    const auto smallest = [&]() {
        // On a tie the leaf goes first, which keeps the tree shallow. Weights 1, 1, 2 give lengths
        // 2, 2, 1.
        if (leaf < leaves && (joined == next || weight[leaf] <= weight[joined]))
            return leaf++;
        return joined++;
    };
    for (; next < 2 * leaves - 1; ++next) {
        const int a = smallest(), b = smallest();
        weight[next] = weight[a] + weight[b];
        parent[a] = parent[b] = next;
    }
    // A node's parent comes after it: depths from the root down.
    std::array<int, 2 * maxSymbols> depth{};
    int longest = 0;
    // The root, at 2 * leaves - 2, keeps depth 0, so the loop starts just below it.
    for (int node = 2 * leaves - 3; node >= 0; --node) {
        depth[node] = depth[parent[node]] + 1;
        if (node < leaves) {
            lengths[symbols[node]] = static_cast<std::uint8_t>(depth[node]);
            longest = std::max(longest, depth[node]);
        }
    }
    return longest;
}

} // namespace

void huffmanLengths(const std::uint32_t* frequencies, int count, int limit, std::uint8_t* lengths)
{
    std::memset(lengths, 0, count);
    std::array<int, maxSymbols> symbols{};
    int leaves = 0;
    for (int s = 0; s < count; ++s)
        if (frequencies[s] != 0)
            symbols[leaves++] = s;
    if (leaves == 0) {
        lengths[0] = lengths[1] = 1;
        return;
    }
    if (leaves == 1) {
        lengths[symbols[0]] = 1;
        lengths[symbols[0] == 0 ? 1 : 0] = 1;
        return;
    }
    std::array<std::uint32_t, maxSymbols> weights{};
    // Flattening changes this copy, not the caller's frequencies.
    std::copy(frequencies, frequencies + count, weights.begin());
    for (;;) {
        std::stable_sort(symbols.begin(), symbols.begin() + leaves,
                         [&](int a, int b) { return weights[a] < weights[b]; });
        if (buildLengths(weights.data(), symbols.data(), leaves, lengths) <= limit)
            return;
        for (int i = 0; i < leaves; ++i) {
            std::uint32_t& w = weights[symbols[i]];
            // Setting the low bit keeps a weight from reaching 0: 1000 becomes 501 and 1 stays 1.
            // Repeated, all weights reach 1 and the tree is balanced, at most 9 bits deep for 288
            // symbols, so a limit of 9 or more always ends the loop.
            w = (w >> 1) | 1;
        }
    }
}

void canonicalCodes(const std::uint8_t* lengths, int count, std::uint16_t* codes)
{
    std::array<int, maxBits + 2> perLength{};
    for (int s = 0; s < count; ++s)
        ++perLength[lengths[s]];
    // Unused symbols must not shift the first code.
    perLength[0] = 0;
    std::array<unsigned, maxBits + 2> next{};
    unsigned code = 0;
    for (int bits = 1; bits <= maxBits; ++bits) {
        // Lengths 2, 2, 1 start the one-bit codes at 0 and the two-bit codes at (0 + 1) << 1 = 2,
        // giving 10, 11 and 0; reversed, they are stored as 1, 3 and 0.
        code = (code + static_cast<unsigned>(perLength[bits - 1])) << 1;
        next[bits] = code;
    }
    for (int s = 0; s < count; ++s) {
        const int bits = lengths[s];
        codes[s] = 0;
        if (bits == 0)
            continue;
        unsigned value = next[bits]++, reversed = 0;
        for (int b = 0; b < bits; ++b, value >>= 1)
            reversed = (reversed << 1) | (value & 1);
        codes[s] = static_cast<std::uint16_t>(reversed);
    }
}

} // namespace tastmod
