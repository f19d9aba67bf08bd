// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sheet/whole_deflate.h"

#include "platform/headless/deflate_library.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tastmod {

// Holds a stream's input until Z_FINISH, compresses it in one call and hands the output out in as
// many pieces as the caller's buffers need. deflate() chooses the way: hold() and compress() as
// long as they succeed, otherwise throughZlib(), which inZlib_ then makes final. A failed step
// leaves the held bytes in place, since zlib must get them before the caller's new input. start()
// comes before any deflate(), because that fallback relies on the zlib stream it opens.
void* wholeDeflateMark(void*, unsigned items, unsigned size) { return std::calloc(items, size); }

WholeDeflate::WholeDeflate(const ZlibDeflate& zlib, std::size_t mostHeld) : zlib_(zlib), mostHeld_(mostHeld) {}

WholeDeflate::~WholeDeflate()
{
    if (started_)
        zlib_.end(&own_);
}

int WholeDeflate::start(int level, const char* version, int streamSize)
{
    int status = zlib_.init(&own_, level, version, streamSize);
    // Only a stream that init opened may be ended, so the destructor asks this flag.
    started_ = status == Z_OK;
    return status;
}

// Takes the caller's input into the held bytes; false when they cannot grow.
bool WholeDeflate::hold(z_stream& stream)
{
    std::size_t n = stream.avail_in;
    if (n == 0)
        return true;
    // The refusal comes before anything is copied or advanced: throughZlib() still finds the new
    // input in the caller's stream.
    if (heldSize_ + n > mostHeld_)
        return false;
    if (heldSize_ + n > heldCapacity_) {
        // A figure's RGB (921,600 bytes) fits at once; the pages it is not written to cost nothing.
        std::size_t capacity = std::max<std::size_t>({heldCapacity_ * 2, heldSize_ + n, 1 << 20});
        // Doubling stops at mostHeld_, yet never below what is needed. Without a limit, 921,600
        // bytes get 1,048,576; as many again need 1,843,200 and get 2,097,152.
        capacity = std::min(capacity, std::max(mostHeld_, heldSize_ + n));
        std::unique_ptr<unsigned char[]> grown(new (std::nothrow) unsigned char[capacity]);
        if (!grown)
            return false;
        if (heldSize_)
            std::memcpy(grown.get(), held_.get(), heldSize_);
        held_ = std::move(grown);
        heldCapacity_ = capacity;
    }
    std::memcpy(held_.get() + heldSize_, stream.next_in, n);
    heldSize_ += n;
    stream.next_in += n;
    stream.avail_in = 0;
    stream.total_in += n;
    return true;
}

// The held input compressed whole; false when libdeflate or the memory for it is missing.
bool WholeDeflate::compress()
{
    const DeflateLibrary* library = deflateLibrary();
    if (!library)
        return false;
    libdeflate_compressor* compressor = library->allocCompressor(wholeDeflateLevel);
    if (!compressor)
        return false;
    std::size_t bound = library->zlibCompressBound(compressor, heldSize_);
    out_.reset(new (std::nothrow) unsigned char[bound]);
    if (out_)
        outSize_ = library->zlibCompress(compressor, held_.get(), heldSize_, out_.get(), bound);
    library->freeCompressor(compressor);
    if (!out_ || outSize_ == 0)
        return false;
    // The input goes only once the output is complete; until here a failure can still be replayed
    // through zlib.
    held_.reset();
    heldSize_ = heldCapacity_ = 0;
    compressed_ = true;
    return true;
}

// zlib's stream goes on: first with what was held, then with the caller's input.
int WholeDeflate::throughZlib(z_stream& stream, int flush)
{
    inZlib_ = true;
    out_.reset();
    own_.next_out = stream.next_out;
    own_.avail_out = stream.avail_out;
    int status = Z_OK;
    while (fed_ < heldSize_ && own_.avail_out > 0 && status == Z_OK) {
        // avail_in is an unsigned int, so held input beyond UINT_MAX goes in by slices.
        auto chunk = static_cast<uInt>(std::min<std::size_t>(heldSize_ - fed_, UINT_MAX));
        own_.next_in = held_.get() + fed_;
        own_.avail_in = chunk;
        status = zlib_.deflate(&own_, Z_NO_FLUSH);
        fed_ += chunk - own_.avail_in;
    }
    // The caller's input and flush wait until every held byte is in zlib. If the output fills
    // first, that input stays untaken and the next call resumes at fed_.
    if (fed_ == heldSize_ && status == Z_OK) {
        held_.reset();
        heldSize_ = heldCapacity_ = fed_ = 0;
        own_.next_in = stream.next_in;
        own_.avail_in = stream.avail_in;
        status = zlib_.deflate(&own_, flush);
        uInt taken = stream.avail_in - own_.avail_in;
        stream.next_in += taken;
        stream.avail_in -= taken;
        stream.total_in += taken;
    }
    uInt made = stream.avail_out - own_.avail_out;
    stream.next_out += made;
    stream.avail_out -= made;
    stream.total_out += made;
    stream.adler = own_.adler;
    return status;
}

int WholeDeflate::deflate(z_stream& stream, int flush)
{
    if (inZlib_)
        return throughZlib(stream, flush);
    if (!compressed_) {
        if ((flush != Z_NO_FLUSH && flush != Z_FINISH) || !hold(stream))
            return throughZlib(stream, flush);
        if (flush == Z_NO_FLUSH)
            return Z_OK;
        if (!compress())
            return throughZlib(stream, flush);
    }
    if (stream.avail_in != 0 || flush != Z_FINISH)
        return Z_STREAM_ERROR;   // zlib too takes nothing but Z_FINISH after it
    // An output of 1000 bytes into buffers of 400 goes out as 400, 400 and 200; only the last
    // returns Z_STREAM_END.
    std::size_t n = std::min<std::size_t>(outSize_ - sent_, stream.avail_out);
    if (n)
        std::memcpy(stream.next_out, out_.get() + sent_, n);
    sent_ += n;
    stream.next_out += n;
    stream.avail_out -= static_cast<uInt>(n);
    stream.total_out += n;
    return sent_ == outSize_ ? Z_STREAM_END : Z_OK;
}

} // namespace tastmod
