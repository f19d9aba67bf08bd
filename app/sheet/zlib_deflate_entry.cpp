// SPDX-License-Identifier: GPL-3.0-or-later
// zlib's deflate entry points, given by tastmod-sheet itself: cairo, which the program links,
// finds them here before the system's zlib, so that its streams are WholeDeflates
// (whole_deflate.h). A stream that some other part of the process started in zlib itself is
// handed on to zlib's own functions, found behind these.
#include "app/sheet/whole_deflate.h"

#include <dlfcn.h>

#include <new>

namespace {

using tastmod::WholeDeflate;

tastmod::ZlibDeflate systemZlib()
{
    tastmod::ZlibDeflate zlib;
    zlib.init = reinterpret_cast<decltype(zlib.init)>(::dlsym(RTLD_NEXT, "deflateInit_"));
    zlib.deflate = reinterpret_cast<decltype(zlib.deflate)>(::dlsym(RTLD_NEXT, "deflate"));
    zlib.end = reinterpret_cast<decltype(zlib.end)>(::dlsym(RTLD_NEXT, "deflateEnd"));
    return zlib;
}

WholeDeflate* wholeOf(z_streamp stream)
{
    return stream && stream->zalloc == tastmod::wholeDeflateMark ? reinterpret_cast<WholeDeflate*>(stream->state)
                                                                  : nullptr;
}

} // namespace

extern "C" {

int deflateInit_(z_streamp stream, int level, const char* version, int streamSize)
{
    tastmod::ZlibDeflate zlib = systemZlib();
    if (!zlib.init || !zlib.deflate || !zlib.end)
        return Z_VERSION_ERROR;
    if (!stream || streamSize != static_cast<int>(sizeof(z_stream)))
        return zlib.init(stream, level, version, streamSize);
    auto* whole = new (std::nothrow) WholeDeflate(zlib);
    if (!whole)
        return Z_MEM_ERROR;
    int status = whole->start(level, version, streamSize);
    if (status != Z_OK) {
        delete whole;
        return status;
    }
    // zlib's own functions refuse a stream without zfree: none of them takes this one for its own.
    stream->zalloc = tastmod::wholeDeflateMark;
    stream->zfree = nullptr;
    stream->state = reinterpret_cast<internal_state*>(whole);
    stream->total_in = stream->total_out = 0;
    stream->msg = nullptr;
    return Z_OK;
}

int deflate(z_streamp stream, int flush)
{
    if (WholeDeflate* whole = wholeOf(stream))
        return whole->deflate(*stream, flush);
    auto next = reinterpret_cast<int (*)(z_streamp, int)>(::dlsym(RTLD_NEXT, "deflate"));
    return next ? next(stream, flush) : Z_STREAM_ERROR;
}

int deflateEnd(z_streamp stream)
{
    if (WholeDeflate* whole = wholeOf(stream)) {
        delete whole;
        stream->state = nullptr;
        return Z_OK;
    }
    auto next = reinterpret_cast<int (*)(z_streamp)>(::dlsym(RTLD_NEXT, "deflateEnd"));
    return next ? next(stream) : Z_STREAM_ERROR;
}

} // extern "C"
