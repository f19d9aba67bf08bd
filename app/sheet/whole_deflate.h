// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// cairo compresses every stream of a worksheet's PDF through zlib's deflate, at zlib's default
// level; for the figures (921,600 bytes of RGB each) that was two thirds of a sheet's time.
// tastmod-sheet therefore gives the process zlib's three deflate entry points itself
// (zlib_deflate_entry.cpp), and a stream started there is a WholeDeflate: it takes the whole
// input, and at Z_FINISH compresses it in one call with libdeflate, which is much faster. The
// output is the zlib format, as before; only the stream's adler field is left unset (cairo does
// not read it).
//
// Should libdeflate be missing, memory run short or a caller ask for another kind of flush, the
// stream goes on in zlib itself, from the first byte: zlib's stream is started with each one, so
// that going over needs no memory. cairo's stream never fails half-way through.
#include <zlib.h>

#include <cstddef>
#include <memory>

namespace tastmod {

// zlib's own deflate functions (the system library's, behind the ones the program gives).
struct ZlibDeflate {
    int (*init)(z_streamp, int, const char*, int) = nullptr;
    int (*deflate)(z_streamp, int) = nullptr;
    int (*end)(z_streamp) = nullptr;
};

// The libdeflate level every stream is compressed at. For the twenty figures of a sheet of ten
// exercises it takes a third of zlib's time at its default level and a fifth more bytes
// (libdeflate's 6 would take half of zlib's time and as many bytes).
inline constexpr int wholeDeflateLevel = 4;

class WholeDeflate {
public:
    // `mostHeld`: how many bytes of input it holds before it goes over to zlib (tests make it
    // small; otherwise as much as memory gives).
    explicit WholeDeflate(const ZlibDeflate& zlib, std::size_t mostHeld = static_cast<std::size_t>(-1));
    WholeDeflate(const WholeDeflate&) = delete;
    WholeDeflate& operator=(const WholeDeflate&) = delete;
    ~WholeDeflate();

    // Starts zlib's stream beside it, at `level`; Z_OK or zlib's error.
    int start(int level, const char* version, int streamSize);
    // zlib's deflate() on `stream`, the caller's stream that this one belongs to.
    int deflate(z_stream& stream, int flush);
    // Whether it went over to zlib (for the tests).
    bool inZlib() const { return inZlib_; }

private:
    bool hold(z_stream& stream);
    bool compress();
    int throughZlib(z_stream& stream, int flush);

    ZlibDeflate zlib_;
    std::size_t mostHeld_;
    z_stream own_{};
    bool started_ = false;
    bool inZlib_ = false;
    // The input so far; after compress(), the output and how much of it was handed out.
    std::unique_ptr<unsigned char[]> held_;
    std::size_t heldSize_ = 0, heldCapacity_ = 0, fed_ = 0;
    std::unique_ptr<unsigned char[]> out_;
    std::size_t outSize_ = 0, sent_ = 0;
    bool compressed_ = false;
};

// Marks the streams that are WholeDeflates: their zalloc, which zlib itself never calls for them.
void* wholeDeflateMark(void*, unsigned, unsigned);

} // namespace tastmod
