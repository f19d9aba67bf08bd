// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/row_deflater.h"

#include "platform/headless/huffman_code.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tastmod {
namespace {

constexpr int minMatch = 3;
constexpr int maxMatch = 258;
constexpr std::size_t window = 32768;
constexpr int hashBits = 13;
// With a match this long from a run or the rows above, a quarter of the chain is looked at.
constexpr int decentLength = 8;
// A three-byte match further back than this costs more bits than its three literals.
constexpr int farForThree = 4096;

constexpr int literalLengthSymbols = 286;   // 0-255 bytes, 256 the block's end, 257-285 lengths
constexpr int endOfBlock = 256;
constexpr int firstLengthSymbol = 257;
constexpr int distanceSymbols = 30;
constexpr int codeLengthSymbols = 19;
constexpr int storedBlockMost = 65535;

// Each length and distance code's first value and its extra bits (RFC 1951, 3.2.5).
constexpr std::array<std::uint16_t, 29> lengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> lengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> distanceBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                        33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> distanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which the lengths of the code for code lengths are sent.
constexpr std::array<std::uint8_t, codeLengthSymbols> codeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                         11, 4,  12, 3, 13, 2, 14, 1, 15};

struct CodeIndex {
    std::array<std::uint8_t, maxMatch + 1> ofLength{};   // a length's code, 0 to 28
    // A distance's code, 0 to 29: [d - 1] up to 256, else [256 + (d - 1) / 128].
    std::array<std::uint8_t, 512> ofDistance{};
};

constexpr CodeIndex makeCodeIndex()
{
    CodeIndex index;
    for (int code = 0; code < 29; ++code) {
        const int end = code == 27 ? 258 : code == 28 ? 259 : lengthBase[code + 1];
        for (int length = lengthBase[code]; length < end; ++length)
            index.ofLength[length] = static_cast<std::uint8_t>(code);
    }
    for (int code = 0; code < 30; ++code) {
        const int first = distanceBase[code] - 1, end = first + (1 << distanceExtra[code]);
        for (int v = first; v < end; v += v < 256 ? 1 : 128)
            index.ofDistance[v < 256 ? v : 256 + (v >> 7)] = static_cast<std::uint8_t>(code);
    }
    return index;
}
constexpr CodeIndex codeIndex = makeCodeIndex();

int distanceCode(int distance)
{
    const int v = distance - 1;
    return codeIndex.ofDistance[v < 256 ? v : 256 + (v >> 7)];
}

// How many bytes from a and b agree, at most `limit`: sixteen compared at a time where the
// processor can, then eight.
inline int commonLength(const std::uint8_t* a, const std::uint8_t* b, int limit)
{
    int n = 0;
#if defined(__SSE2__)
    for (; n + 16 <= limit; n += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + n));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + n));
        const unsigned differ = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & 0xFFFFu;
        if (differ != 0)
            return n + std::countr_zero(differ);
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        for (; n + 8 <= limit; n += 8) {
            std::uint64_t x, y;
            std::memcpy(&x, a + n, 8);
            std::memcpy(&y, b + n, 8);
            if (x != y)
                return n + std::countr_zero(x ^ y) / 8;
        }
    }
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

struct Match {
    int length = 0;
    int distance = 0;
};

// A literal (distance 0, the byte in `length`) or a match.
struct Item {
    std::uint16_t length;
    std::uint16_t distance;
};

// Finds matches and keeps the hash chains of the places passed: a place's first six bytes lead
// to the latest earlier place with the same hash, and from there to the one before. Six bytes
// (twelve pixels) rather than the usual three or four: shorter repeats far back gain little
// over literals, and the chains hold far fewer places that match only briefly.
class MatchFinder {
public:
    MatchFinder(const std::uint8_t* data, std::size_t size)
        : data_(data), size_(size), head_(new std::uint32_t[std::size_t{1} << hashBits]()),
          previous_(new std::uint16_t[window])
    {
    }

    // The longest match at `at` against the places before it (their hashes already added),
    // looking at most `depth` places down the chain; `above` is the distance to the same place
    // in the nearest earlier row with the same filter, 0 if none.
    Match find(std::size_t at, std::size_t above, int depth, int goodEnough) const
    {
        const int limit = static_cast<int>(std::min<std::size_t>(maxMatch, size_ - at));
        Match best;
        if (limit < minMatch)
            return best;
        const std::uint8_t* here = data_ + at;
        const auto consider = [&](std::size_t distance) {
            const int length = commonLength(here, here - distance, limit);
            if (length > best.length)
                best = {length, static_cast<int>(distance)};
        };
        // A run of one byte, then the row above and the one above that: a match's distance
        // costs extra bits, the more the further back, so the nearer of two equal matches is kept.
        if (at >= 1)
            consider(1);
        for (std::size_t back = above; back != 0 && back <= 2 * above && back <= std::min(at, window); back += above)
            if (best.length < limit)
                consider(back);
        if (best.length >= decentLength)
            depth /= 4;
        if (best.length < goodEnough && best.length < limit && limit >= 8) {
            std::uint32_t entry = head_[hash(here)];
            for (; entry != 0 && depth > 0; --depth) {
                const std::size_t place = entry - 1;
                if (at - place > window)
                    break;
                if (data_[place + best.length] == here[best.length]) {
                    const int length = commonLength(here, data_ + place, limit);
                    if (length > best.length) {
                        best = {length, static_cast<int>(at - place)};
                        if (length >= goodEnough || length == limit)
                            break;
                    }
                }
                const std::uint16_t back = previous_[place & (window - 1)];
                if (back == 0)
                    break;
                entry -= back;
            }
        }
        if (best.length < minMatch || (best.length == minMatch && best.distance > farForThree))
            return {};
        return best;
    }

    void add(std::size_t at)
    {
        if (at + 8 > size_)
            return;
        std::uint32_t& head = head_[hash(data_ + at)];
        const std::size_t back = at + 1 - head;
        previous_[at & (window - 1)] = static_cast<std::uint16_t>(head == 0 || back > window ? 0 : back);
        head = static_cast<std::uint32_t>(at + 1);
    }

private:
    // The first six of eight bytes read (those in the low bytes of a little-endian word).
    static std::uint32_t hash(const std::uint8_t* p)
    {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return static_cast<std::uint32_t>(((v << 16) * 0x9E3779B97F4A7C15ull) >> (64 - hashBits));
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::unique_ptr<std::uint32_t[]> head_;   // place + 1 of the latest place with a hash; 0: none
    // How far back the place before with the same hash is, by place mod window; 0: none in reach.
    std::unique_ptr<std::uint16_t[]> previous_;
};

struct Parse {
    std::vector<Item> items;
    std::array<std::uint32_t, literalLengthSymbols> literalLengths{};
    std::array<std::uint32_t, distanceSymbols> distances{};
};

// For each row, how far back the nearest earlier row with the same filter byte starts (0: none):
// in an enlarged picture the rows filtered Up are zeros, and an unfiltered row is best matched
// against the unfiltered row of the block above.
std::vector<std::size_t> rowsAbove(const std::uint8_t* data, std::size_t size, std::size_t stride)
{
    std::vector<std::size_t> above;
    if (stride == 0)
        return above;
    above.reserve(size / stride + 1);
    std::array<std::size_t, 256> last{};   // row + 1 of the latest row with each filter byte
    for (std::size_t row = 0, at = 0; at < size; ++row, at += stride) {
        std::size_t& latest = last[data[at]];
        above.push_back(latest == 0 ? 0 : (row + 1 - latest) * stride);
        latest = row + 1;
    }
    return above;
}

// Lazy matching: a match shorter than `lazyBelow` is put off by a literal when the next place
// starts a longer one (looked for down a quarter of the chain). The places inside a short match
// go into the hash chains; of a long one or a run only the last few, which is where the next
// match will look back from.
Parse parse(const std::uint8_t* data, std::size_t size, std::size_t stride, const RowDeflateSettings& settings)
{
    Parse result;
    result.items.reserve(size / 16 + 64);
    MatchFinder finder(data, size);
    const std::vector<std::size_t> above = rowsAbove(data, size, stride);
    std::size_t row = 0, rowEnd = stride != 0 ? stride : size;
    const auto aboveOf = [&](std::size_t at) {
        if (stride == 0)
            return std::size_t{0};
        while (at >= rowEnd) {
            ++row;
            rowEnd += stride;
        }
        return above[row];
    };
    const auto literal = [&](std::size_t at) {
        result.items.push_back({data[at], 0});
        ++result.literalLengths[data[at]];
    };
    std::size_t at = 0;
    while (at < size) {
        Match match = finder.find(at, aboveOf(at), settings.chainDepth, settings.goodEnough);
        finder.add(at);
        if (match.length == 0) {
            literal(at++);
            continue;
        }
        while (match.length < settings.lazyBelow && at + 1 < size) {
            const Match next = finder.find(at + 1, aboveOf(at + 1), settings.chainDepth / 4, settings.goodEnough);
            if (next.length <= match.length)
                break;
            literal(at++);
            finder.add(at);
            match = next;
        }
        result.items.push_back({static_cast<std::uint16_t>(match.length), static_cast<std::uint16_t>(match.distance)});
        ++result.literalLengths[firstLengthSymbol + codeIndex.ofLength[match.length]];
        ++result.distances[distanceCode(match.distance)];
        const std::size_t end = at + match.length;
        const bool every = match.length < settings.addedBelow && match.distance != 1;
        for (std::size_t inside = every ? at + 1 : std::max(at + 1, end - 3); inside < end; ++inside)
            finder.add(inside);
        at = end;
    }
    ++result.literalLengths[endOfBlock];
    return result;
}

class BitWriter {
public:
    explicit BitWriter(std::uint8_t* out) : out_(out) {}
    void put(std::uint32_t bits, int count)
    {
        pending_ |= static_cast<std::uint64_t>(bits) << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            for (int i = 0; i < 4; ++i, pending_ >>= 8)
                *out_++ = static_cast<std::uint8_t>(pending_);
            filled_ -= 32;
        }
    }
    std::uint8_t* finish()
    {
        for (; filled_ > 0; filled_ -= 8, pending_ >>= 8)
            *out_++ = static_cast<std::uint8_t>(pending_);
        return out_;
    }

private:
    std::uint8_t* out_;
    std::uint64_t pending_ = 0;
    int filled_ = 0;
};

// One code length symbol of the block's header: 0-15 a length, 16 the last one again, 17 and 18
// runs of zeros, with their extra bits.
struct LengthSymbol {
    std::uint8_t symbol;
    std::uint8_t extra;
    std::uint8_t extraBits;
};

std::vector<LengthSymbol> runLengthCoded(const std::uint8_t* lengths, int count)
{
    std::vector<LengthSymbol> out;
    for (int i = 0; i < count;) {
        const std::uint8_t value = lengths[i];
        int run = 1;
        while (i + run < count && lengths[i + run] == value)
            ++run;
        i += run;
        if (value == 0) {
            for (; run >= 11; ) {
                const int part = std::min(run, 138);
                out.push_back({18, static_cast<std::uint8_t>(part - 11), 7});
                run -= part;
            }
            if (run >= 3) {
                out.push_back({17, static_cast<std::uint8_t>(run - 3), 3});
                run = 0;
            }
        } else {
            out.push_back({value, 0, 0});
            --run;
            for (; run >= 3; ) {
                const int part = std::min(run, 6);
                out.push_back({16, static_cast<std::uint8_t>(part - 3), 2});
                run -= part;
            }
        }
        for (; run > 0; --run)
            out.push_back({value, 0, 0});
    }
    return out;
}

std::vector<std::uint8_t> storedBlocks(const std::uint8_t* data, std::size_t size)
{
    const std::size_t blocks = std::max<std::size_t>(1, (size + storedBlockMost - 1) / storedBlockMost);
    std::vector<std::uint8_t> out;
    out.reserve(size + 5 * blocks);
    for (std::size_t b = 0, at = 0; b < blocks; ++b) {
        const std::size_t length = std::min<std::size_t>(storedBlockMost, size - at);
        out.push_back(b + 1 == blocks ? 1 : 0);   // the last block's flag, type 0, then to the byte
        for (const std::size_t v : {length, length ^ 0xFFFF}) {
            out.push_back(static_cast<std::uint8_t>(v));
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        }
        out.insert(out.end(), data + at, data + at + length);
        at += length;
    }
    return out;
}

std::vector<std::uint8_t> deflateUnchecked(const std::uint8_t* data, std::size_t size, std::size_t stride,
                                           const RowDeflateSettings& settings)
{
    if (size == 0)
        return storedBlocks(data, size);
    const Parse parsed = parse(data, size, stride, settings);

    std::array<std::uint8_t, literalLengthSymbols + distanceSymbols> lengths{};
    std::uint8_t* literalLengthBits = lengths.data();
    huffmanLengths(parsed.literalLengths.data(), literalLengthSymbols, 15, literalLengthBits);
    int literalLengthCount = literalLengthSymbols;
    while (literalLengthCount > firstLengthSymbol && literalLengthBits[literalLengthCount - 1] == 0)
        --literalLengthCount;
    // The distance lengths follow the used literal/length ones: both are sent as one sequence.
    std::uint8_t* distanceBits = lengths.data() + literalLengthCount;
    huffmanLengths(parsed.distances.data(), distanceSymbols, 15, distanceBits);
    int distanceCount = distanceSymbols;
    while (distanceCount > 1 && distanceBits[distanceCount - 1] == 0)
        --distanceCount;

    const std::vector<LengthSymbol> header = runLengthCoded(lengths.data(), literalLengthCount + distanceCount);
    std::array<std::uint32_t, codeLengthSymbols> headerCounts{};
    for (const LengthSymbol& s : header)
        ++headerCounts[s.symbol];
    std::array<std::uint8_t, codeLengthSymbols> headerBits{};
    huffmanLengths(headerCounts.data(), codeLengthSymbols, 7, headerBits.data());
    int headerLengthCount = codeLengthSymbols;
    while (headerLengthCount > 4 && headerBits[codeLengthOrder[headerLengthCount - 1]] == 0)
        --headerLengthCount;

    // The block's size in bits, to choose between it and stored blocks and to size the output.
    std::uint64_t bits = 3 + 5 + 5 + 4 + 3 * static_cast<std::uint64_t>(headerLengthCount);
    for (const LengthSymbol& s : header)
        bits += headerBits[s.symbol] + s.extraBits;
    for (int s = 0; s < literalLengthCount; ++s)
        bits += static_cast<std::uint64_t>(parsed.literalLengths[s]) *
                (literalLengthBits[s] + (s >= firstLengthSymbol ? lengthExtra[s - firstLengthSymbol] : 0));
    for (int s = 0; s < distanceCount; ++s)
        bits += static_cast<std::uint64_t>(parsed.distances[s]) * (distanceBits[s] + distanceExtra[s]);
    const std::size_t blockBytes = static_cast<std::size_t>((bits + 7) / 8);
    if (blockBytes >= size + 5 * ((size + storedBlockMost - 1) / storedBlockMost))
        return storedBlocks(data, size);

    std::array<std::uint16_t, literalLengthSymbols> literalLengthCodes{};
    std::array<std::uint16_t, distanceSymbols> distanceCodes{};
    std::array<std::uint16_t, codeLengthSymbols> headerCodes{};
    canonicalCodes(literalLengthBits, literalLengthCount, literalLengthCodes.data());
    canonicalCodes(distanceBits, distanceCount, distanceCodes.data());
    canonicalCodes(headerBits.data(), codeLengthSymbols, headerCodes.data());

    std::vector<std::uint8_t> out(blockBytes + 8);
    BitWriter writer(out.data());
    writer.put(1, 1);   // the last block
    writer.put(2, 2);   // codes made for it
    writer.put(static_cast<std::uint32_t>(literalLengthCount - firstLengthSymbol), 5);
    writer.put(static_cast<std::uint32_t>(distanceCount - 1), 5);
    writer.put(static_cast<std::uint32_t>(headerLengthCount - 4), 4);
    for (int i = 0; i < headerLengthCount; ++i)
        writer.put(headerBits[codeLengthOrder[i]], 3);
    for (const LengthSymbol& s : header) {
        writer.put(headerCodes[s.symbol], headerBits[s.symbol]);
        if (s.extraBits)
            writer.put(s.extra, s.extraBits);
    }
    for (const Item item : parsed.items) {
        if (item.distance == 0) {
            writer.put(literalLengthCodes[item.length], literalLengthBits[item.length]);
            continue;
        }
        const int lengthCode = codeIndex.ofLength[item.length];
        const int symbol = firstLengthSymbol + lengthCode;
        writer.put(literalLengthCodes[symbol], literalLengthBits[symbol]);
        if (lengthExtra[lengthCode])
            writer.put(item.length - lengthBase[lengthCode], lengthExtra[lengthCode]);
        const int code = distanceCode(item.distance);
        writer.put(distanceCodes[code], distanceBits[code]);
        if (distanceExtra[code])
            writer.put(item.distance - distanceBase[code], distanceExtra[code]);
    }
    writer.put(literalLengthCodes[endOfBlock], literalLengthBits[endOfBlock]);
    out.resize(static_cast<std::size_t>(writer.finish() - out.data()));
    return out;
}

} // namespace

std::vector<std::uint8_t> deflateRows(const std::uint8_t* data, std::size_t size, std::size_t stride,
                                      const RowDeflateSettings& settings)
{
    try {
        return deflateUnchecked(data, size, stride, settings);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace tastmod
