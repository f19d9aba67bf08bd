// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's deflate streams: whatever way the input comes and the output is taken, and
// whether libdeflate compresses it whole or the stream goes over to zlib half-way, the output
// is a zlib stream of exactly the input.
#include "app/sheet/whole_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tastmod::test {
namespace {

// The test program holds the system's zlib only.
const ZlibDeflate systemZlibDeflate{deflateInit_, deflate, deflateEnd};

// A figure's rows as cairo hands them over: long runs of a few colours, three bytes a pixel,
// with a curve crossing them.
std::vector<unsigned char> figureRgbBytes(int rows)
{
    std::vector<unsigned char> bytes;
    const unsigned char colours[4][3] = {{0, 0, 0}, {255, 255, 255}, {0, 170, 0}, {85, 85, 255}};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < 640; ++x) {
            int c = (x / 54 + y / 20) % 2 == 0 ? 0 : 1;
            if ((x * 7 + y * 3) % 61 == 0)
                c = 2 + (x + y) % 2;
            bytes.insert(bytes.end(), colours[c], colours[c] + 3);
        }
    return bytes;
}

std::vector<unsigned char> inflatedBytes(const std::vector<unsigned char>& compressed, std::size_t size)
{
    std::vector<unsigned char> out(size + 1);
    uLongf length = static_cast<uLongf>(out.size());
    EXPECT_EQ(uncompress(out.data(), &length, compressed.data(), static_cast<uLong>(compressed.size())), Z_OK);
    out.resize(length);
    return out;
}

struct DeflateCase {
    const char* name;
    std::size_t inChunk, outChunk;   // how much the caller hands in and takes out at a time
    std::size_t mostHeld;            // before the stream goes over to zlib
    int flushAt;                     // a Z_SYNC_FLUSH asked for after this many chunks, or -1
    bool inZlib;
};

const DeflateCase deflateCases[] = {
    // cairo's own way: 16 KB in, 16 KB out, Z_NO_FLUSH and at the end Z_FINISH.
    {"like cairo", 16384, 16384, static_cast<std::size_t>(-1), -1, false},
    {"all at once, output a few bytes at a time", 1 << 30, 7, static_cast<std::size_t>(-1), -1, false},
    {"memory short half-way", 16384, 16384, 300000, -1, true},
    {"memory short at once, output a few bytes at a time", 1000, 5, 10, -1, true},
    {"a flush zlib alone makes", 16384, 4096, static_cast<std::size_t>(-1), 3, true},
};

TEST(WholeDeflate, GivesAZlibStreamOfItsInputWhicheverWayItComesAndGoes)
{
    const std::vector<unsigned char> input = figureRgbBytes(480);
    for (const DeflateCase& c : deflateCases) {
        SCOPED_TRACE(c.name);
        WholeDeflate whole(systemZlibDeflate, c.mostHeld);
        z_stream stream{};
        ASSERT_EQ(whole.start(Z_DEFAULT_COMPRESSION, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))), Z_OK);
        std::vector<unsigned char> out, buffer(c.outChunk);
        auto take = [&] {
            out.insert(out.end(), buffer.data(), stream.next_out);
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
        };
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        std::size_t at = 0;
        for (int chunk = 0; at < input.size(); ++chunk) {
            std::size_t n = std::min(c.inChunk, input.size() - at);
            stream.next_in = const_cast<unsigned char*>(input.data() + at);
            stream.avail_in = static_cast<uInt>(n);
            int flush = chunk == c.flushAt ? Z_SYNC_FLUSH : Z_NO_FLUSH;
            bool full = false;
            do {
                ASSERT_NE(whole.deflate(stream, flush), Z_STREAM_ERROR);
                full = stream.avail_out == 0;
                if (full)
                    take();
            } while (stream.avail_in != 0 || full);
            at += n;
        }
        int status = Z_OK;
        for (int calls = 0; status != Z_STREAM_END; ++calls) {
            ASSERT_LT(calls, 1 << 20) << "Z_FINISH never ends";
            status = whole.deflate(stream, Z_FINISH);
            ASSERT_TRUE(status == Z_OK || status == Z_STREAM_END) << status;
            take();
        }
        EXPECT_EQ(whole.inZlib(), c.inZlib);
        EXPECT_EQ(stream.total_in, input.size());
        EXPECT_EQ(stream.total_out, out.size());
        EXPECT_LT(out.size(), input.size() / 20);
        EXPECT_TRUE(inflatedBytes(out, input.size()) == input);
    }
}

TEST(WholeDeflate, AnEmptyStreamIsAnEmptyZlibStream)
{
    WholeDeflate whole(systemZlibDeflate);
    ASSERT_EQ(whole.start(Z_DEFAULT_COMPRESSION, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))), Z_OK);
    z_stream stream{};
    std::vector<unsigned char> buffer(64);
    stream.next_out = buffer.data();
    stream.avail_out = static_cast<uInt>(buffer.size());
    ASSERT_EQ(whole.deflate(stream, Z_FINISH), Z_STREAM_END);
    buffer.resize(buffer.size() - stream.avail_out);
    EXPECT_TRUE(inflatedBytes(buffer, 0).empty());
    EXPECT_FALSE(whole.inZlib());
}

} // namespace
} // namespace tastmod::test
