// SPDX-License-Identifier: GPL-3.0-or-later
// The picture rows' own deflate encoder: every kind of input must inflate back to itself through
// an independent decoder (libdeflate's, which rejects any stream that breaks the format), and
// the prefix codes must stay within deflate's lengths and be complete.
#include "platform/headless/huffman_code.h"
#include "platform/headless/row_deflater.h"

#include <libdeflate.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

// Decodes a raw deflate stream with libdeflate and reports success through `ok`. Callers must
// check `ok` as well as the bytes: for empty input a failed decode could return the same empty
// vector as a good one.
std::vector<std::uint8_t> inflated(const std::vector<std::uint8_t>& stream, std::size_t size, bool& ok)
{
    std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decoder(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    // One byte more than expected, so a stream that yields one byte too many comes back longer
    // than the input and fails the comparison. It also keeps the buffer from being empty when
    // `size` is 0.
    std::vector<std::uint8_t> out(size + 1);
    std::size_t got = 0;
    // Because `got` is passed, libdeflate accepts output shorter than the buffer and reports its
    // length; without it, the spare byte alone would make every decode fail.
    ok = libdeflate_deflate_decompress(decoder.get(), stream.data(), stream.size(), out.data(), out.size(), &got) ==
         LIBDEFLATE_SUCCESS;
    out.resize(got);
    return out;
}

// `stride` is the row length handed to deflateRows, filter byte included. `make` builds the data
// only when its case runs, so the table itself holds no large buffers.
struct DeflateCase {
    const char* what;
    std::size_t stride;
    std::function<std::vector<std::uint8_t>()> make;
};

// Bytes from 0 to `values` - 1, the same on every run, since the standard fixes mt19937's output
// for a given seed. `values` must not be 0, as it is the divisor.
std::vector<std::uint8_t> randomBytes(std::size_t size, int values, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(random() % static_cast<unsigned>(values));
    return bytes;
}

// Rows of `stride` bytes that start with a filter byte: plain rows (0) that change a little from
// block to block, each followed by `repeats` rows of zeros (2), as an enlarged picture's are.
std::vector<std::uint8_t> enlargedRows(std::size_t stride, int blocks, int repeats)
{
    std::vector<std::uint8_t> row = randomBytes(stride, 16, 7), bytes;
    std::mt19937 random(11);
    for (int b = 0; b < blocks; ++b) {
        // The index runs from 1 to `stride` - 1, so the change never lands on the filter byte;
        // `stride` must be at least 2. `row` is kept between blocks, so neighbouring plain rows
        // differ in one byte at most.
        row[1 + random() % (stride - 1)] = static_cast<std::uint8_t>(random() % 16);
        row[0] = 0;
        bytes.insert(bytes.end(), row.begin(), row.end());
        for (int r = 0; r < repeats; ++r) {
            bytes.push_back(2);
            bytes.insert(bytes.end(), stride - 1, 0);
        }
    }
    return bytes;
}

const DeflateCase deflateCases[] = {
    {"nothing", 1, [] { return std::vector<std::uint8_t>{}; }},
    {"one byte", 1, [] { return std::vector<std::uint8_t>{42}; }},
    {"two bytes, no rows", 0, [] { return std::vector<std::uint8_t>{0, 0}; }},
    {"a run longer than any match", 100, [] { return std::vector<std::uint8_t>(100000, 9); }},
    {"runs of every length up to 300", 321,
     [] {
         std::vector<std::uint8_t> bytes;
         // Deflate's longest match is 258 bytes, so the runs from 259 on need more than one. The
         // value wraps at 256 (run 256 is zeros, run 257 ones), but neighbouring runs still
         // differ.
         for (int length = 1; length <= 300; ++length)
             bytes.insert(bytes.end(), static_cast<std::size_t>(length), static_cast<std::uint8_t>(length));
         return bytes;
     }},
    {"sixteen colours at random", 321, [] { return randomBytes(60000, 16, 1); }},
    {"every byte at random (stored blocks)", 321, [] { return randomBytes(200000, 256, 2); }},
    {"an enlarged picture's rows", 1281, [] { return enlargedRows(1281, 60, 3); }},
    {"rows longer than the window", 40001, [] { return enlargedRows(40001, 4, 1); }},
    {"a repeat just inside and just outside the window", 0,
     [] {
         // Random bytes leave hardly any other matches, so the two planted copies are what the
         // encoder can find. Deflate distances end at 32,768: the first copy may be coded as a
         // match, the second can't reach its source.
         std::vector<std::uint8_t> bytes = randomBytes(32768 + 600, 256, 3);
         std::copy_n(bytes.begin(), 300, bytes.begin() + 32768);           // 32,768 back: inside
         std::copy_n(bytes.begin() + 301, 290, bytes.begin() + 32768 + 302);   // 32,769 back: outside
         return bytes;
     }},
    {"a screen's worth of few-coloured rows", 321,
     [] {
         std::vector<std::uint8_t> bytes = randomBytes(321 * 480, 3, 4);
         // `at` stays odd, so its source 321 back is even and is never overwritten here. Every
         // second byte equals the one above it and the rest stay random, which makes long matches
         // rare.
         for (std::size_t at = 321; at < bytes.size(); at += 2)
             bytes[at] = bytes[at - 321];
         return bytes;
     }},
};

TEST(RowDeflater, EveryKindOfInputInflatesBackToItself)
{
    for (const DeflateCase& c : deflateCases) {
        const std::vector<std::uint8_t> data = c.make();
        const std::vector<std::uint8_t> stream = deflateRows(data.data(), data.size(), c.stride);
        // Empty input needs a stream too, since deflate data holds at least one final block.
        ASSERT_FALSE(stream.empty()) << c.what;
        bool ok = false;
        EXPECT_EQ(inflated(stream, data.size(), ok), data) << c.what;
        EXPECT_TRUE(ok) << c.what;
        // Never more than stored blocks would take.
        EXPECT_LE(stream.size(), data.size() + 5 * (data.size() / 65535 + 1)) << c.what;
    }
}

TEST(RowDeflater, EverySettingInflatesBackToItself)
{
    // 40 blocks of two rows, 25,680 bytes. The settings may change the stream's size but never
    // what it decodes to.
    const std::vector<std::uint8_t> data = enlargedRows(321, 40, 1);
    for (const RowDeflateSettings settings : {RowDeflateSettings{0, 3, 0}, RowDeflateSettings{1, 258, 258},
                                              RowDeflateSettings{64, 4, 3}, RowDeflateSettings{}}) {
        const std::vector<std::uint8_t> stream = deflateRows(data.data(), data.size(), 321, settings);
        bool ok = false;
        EXPECT_EQ(inflated(stream, data.size(), ok), data) << settings.chainDepth << "/" << settings.goodEnough;
        EXPECT_TRUE(ok);
    }
}

// The sum of 2^-length over the used codes: 1 for a complete prefix code.
double kraftSum(const std::vector<std::uint8_t>& lengths)
{
    // Each term is a power of two no smaller than 2^-15, so the sum is exact in a double and the
    // test can compare it with 1.0. Length 0 marks a symbol without a code and is skipped.
    double sum = 0;
    for (std::uint8_t l : lengths)
        if (l != 0)
            sum += 1.0 / static_cast<double>(1u << l);
    return sum;
}

TEST(HuffmanCode, LengthsStayWithinTheLimitAndMakeACompleteCode)
{
    struct Counts {
        const char* what;
        std::vector<std::uint32_t> frequencies;
        int limit;
    };
    // Fibonacci counts make each Huffman merge join the tree so far with the next symbol, so depth
    // grows by one per symbol: 30 symbols reach 29, well past the limit of 15.
    std::vector<std::uint32_t> fibonacci{1, 1};
    while (fibonacci.size() < 30)
        fibonacci.push_back(fibonacci[fibonacci.size() - 1] + fibonacci[fibonacci.size() - 2]);
    std::vector<std::uint32_t> manyNineteen(19, 0);
    for (std::size_t i = 0; i < 19; ++i)
        manyNineteen[i] = fibonacci[i];
    const Counts cases[] = {
        {"Fibonacci counts, deepest unlimited tree 29", fibonacci, 15},
        {"Fibonacci counts under the code lengths' limit", manyNineteen, 7},
        {"even counts", std::vector<std::uint32_t>(286, 5), 15},
        {"one symbol", {0, 0, 7, 0}, 15},
        {"one symbol, the first", {3, 0, 0}, 15},
        {"none", {0, 0, 0, 0}, 15},
        {"two symbols", {0, 9, 0, 1}, 15},
    };
    for (const Counts& c : cases) {
        const int count = static_cast<int>(c.frequencies.size());
        std::vector<std::uint8_t> lengths(c.frequencies.size());
        huffmanLengths(c.frequencies.data(), count, c.limit, lengths.data());
        // With one used symbol, or none, the sum reaches 1 only if unused symbols get codes as
        // well. That is why the loop below demands a length for used symbols but doesn't forbid
        // one for unused symbols.
        EXPECT_EQ(kraftSum(lengths), 1.0) << c.what;
        for (std::size_t s = 0; s < lengths.size(); ++s) {
            EXPECT_LE(lengths[s], c.limit) << c.what << ", symbol " << s;
            if (c.frequencies[s] != 0) {
                EXPECT_GT(lengths[s], 0) << c.what << ", symbol " << s;
            }
        }
    }
}

TEST(HuffmanCode, CanonicalCodesArePrefixFreeAndSentFirstBitFirst)
{
    // Lengths 2, 1, 3, 3 (RFC 1951's example order): codes 10, 0, 110, 111, each reversed.
    const std::uint8_t lengths[] = {2, 1, 3, 3};
    std::uint16_t codes[4];
    // Deflate sends a code from its top bit while filling bytes from the low bit, so codes are
    // kept reversed: symbol 2 has 110 and is stored as 011.
    canonicalCodes(lengths, 4, codes);
    EXPECT_EQ(codes[0], 0b01);
    EXPECT_EQ(codes[1], 0b0);
    EXPECT_EQ(codes[2], 0b011);
    EXPECT_EQ(codes[3], 0b111);
}

} // namespace
} // namespace tastmod::test
