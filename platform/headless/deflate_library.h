// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libdeflate, loaded the first time a picture is written: its checksums for the PNG file, and its
// compressor where asked for (the benchmarks compare it with the program's row encoder). Most
// runs write none (--help, a run to the menu, a tone log), and loading a library at start-up
// costs them time they do not need. The program still needs the system's libdeflate: the package
// depends on it.
#include <libdeflate.h>

namespace tastmod {

struct DeflateLibrary {
    decltype(&libdeflate_alloc_compressor) allocCompressor = nullptr;
    decltype(&libdeflate_free_compressor) freeCompressor = nullptr;
    decltype(&libdeflate_zlib_compress) zlibCompress = nullptr;
    decltype(&libdeflate_zlib_compress_bound) zlibCompressBound = nullptr;
    decltype(&libdeflate_crc32) crc32 = nullptr;
    decltype(&libdeflate_adler32) adler32 = nullptr;
};

// The library's functions, loaded once; nullptr when libdeflate cannot be loaded.
const DeflateLibrary* deflateLibrary();
// Why it could not be loaded, as one line ("libdeflate.so.0: cannot open shared object file ...").
const char* deflateLibraryError();

} // namespace tastmod
