// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libpng, loaded the first time a picture is written. Most runs write none (--help, a run to the
// menu, a tone log), and loading libpng and zlib at start-up costs them a third of their time.
// The program still needs the same system libpng: the package depends on it.
#include <png.h>

namespace tastmod {

struct PngLibrary {
    decltype(&png_create_write_struct) createWriteStruct = nullptr;
    decltype(&png_create_info_struct) createInfoStruct = nullptr;
    decltype(&png_destroy_write_struct) destroyWriteStruct = nullptr;
    decltype(&png_set_longjmp_fn) setLongjmpFn = nullptr;
    decltype(&png_longjmp) longjmp = nullptr;
    decltype(&png_error) error = nullptr;
    decltype(&png_get_io_ptr) getIoPtr = nullptr;
    decltype(&png_set_write_fn) setWriteFn = nullptr;
    decltype(&png_set_filter) setFilter = nullptr;
    decltype(&png_set_compression_level) setCompressionLevel = nullptr;
    decltype(&png_set_compression_strategy) setCompressionStrategy = nullptr;
    decltype(&png_set_IHDR) setIhdr = nullptr;
    decltype(&png_set_PLTE) setPlte = nullptr;
    decltype(&png_set_tRNS) setTrns = nullptr;
    decltype(&png_set_pHYs) setPhys = nullptr;
    decltype(&png_write_info) writeInfo = nullptr;
    decltype(&png_write_row) writeRow = nullptr;
    decltype(&png_write_end) writeEnd = nullptr;
};

// The library's functions, loaded once; nullptr when libpng cannot be loaded.
const PngLibrary* pngLibrary();
// Why it could not be loaded, as one line ("libpng16.so.16: cannot open shared object file ...").
const char* pngLibraryError();

} // namespace tastmod
