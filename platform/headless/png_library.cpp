// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/png_library.h"

#include <dlfcn.h>

#include <string>

namespace tastmod {
namespace {

// Opens libpng at run time and fills a table of function pointers by symbol name. The first call
// to either public function does the loading, and both then read the same stored result, so a
// failed load is not tried again. Callers get the table only if no symbol was missing.
#define TASTMOD_TEXT(x) #x
// The extra layer expands the argument before # makes it text; TASTMOD_TEXT alone would give the
// macro's name, not its number.
#define TASTMOD_NUMBER_TEXT(x) TASTMOD_TEXT(x)
// The same library the program was built against: libpng16.so.16 for libpng 1.6.
constexpr const char* soname = "libpng" TASTMOD_NUMBER_TEXT(PNG_LIBPNG_VER_MAJOR) TASTMOD_NUMBER_TEXT(
    PNG_LIBPNG_VER_MINOR) ".so." TASTMOD_NUMBER_TEXT(PNG_LIBPNG_VER_SONUM);
#undef TASTMOD_NUMBER_TEXT
#undef TASTMOD_TEXT

struct Loaded {
    PngLibrary functions;
    bool complete = false;
    std::string error;
};

template <class Function>
void bind(void* library, Function& function, const char* name, Loaded& loaded)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    // Only the first missing symbol is reported; later ones just stay null.
    if (!function && loaded.error.empty())
        loaded.error = std::string(soname) + " has no " + name;
}

Loaded load()
{
    Loaded loaded;
    // Kept for the program's life: the handle is never closed.
    void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // Fetched once and kept, because dlerror clears its message when read; a null result must
        // not reach std::string.
        const char* why = ::dlerror();
        loaded.error = why ? why : std::string(soname) + " cannot be loaded";
        return loaded;
    }
    PngLibrary& f = loaded.functions;
    bind(library, f.createWriteStruct, "png_create_write_struct", loaded);
    bind(library, f.createInfoStruct, "png_create_info_struct", loaded);
    bind(library, f.destroyWriteStruct, "png_destroy_write_struct", loaded);
    bind(library, f.setLongjmpFn, "png_set_longjmp_fn", loaded);
    bind(library, f.longjmp, "png_longjmp", loaded);
    bind(library, f.error, "png_error", loaded);
    bind(library, f.getIoPtr, "png_get_io_ptr", loaded);
    bind(library, f.setWriteFn, "png_set_write_fn", loaded);
    bind(library, f.setFilter, "png_set_filter", loaded);
    bind(library, f.setCompressionLevel, "png_set_compression_level", loaded);
    bind(library, f.setCompressionStrategy, "png_set_compression_strategy", loaded);
    bind(library, f.setIhdr, "png_set_IHDR", loaded);
    bind(library, f.setPlte, "png_set_PLTE", loaded);
    bind(library, f.setTrns, "png_set_tRNS", loaded);
    bind(library, f.setPhys, "png_set_pHYs", loaded);
    bind(library, f.writeInfo, "png_write_info", loaded);
    bind(library, f.writeRow, "png_write_row", loaded);
    bind(library, f.writeEnd, "png_write_end", loaded);
    // A field added to PngLibrary needs its own bind above, or it stays null while complete is
    // true.
    loaded.complete = loaded.error.empty();
    return loaded;
}

const Loaded& loaded()
{
    // Initialised on first use, once even when threads race.
    static const Loaded once = load();
    return once;
}

} // namespace

const PngLibrary* pngLibrary()
{
    return loaded().complete ? &loaded().functions : nullptr;
}

const char* pngLibraryError()
{
    // Points into the static object, so it stays valid; empty after a successful load.
    return loaded().error.c_str();
}

} // namespace tastmod
