// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/deflate_library.h"

#include <dlfcn.h>

#include <string>

namespace tastmod {
namespace {

// The library's run-time name: its ABI has been version 0 since its first release.
constexpr const char* soname = "libdeflate.so.0";

// The outcome of the single load attempt; complete is true only if every function was found.
struct Loaded {
    DeflateLibrary functions;
    bool complete = false;
    std::string error;
};

// Function is deduced from the field, so the cast takes its type from the library's own header.
// Only the first missing name is recorded, and later lookups still run.
template <class Function>
void bind(void* library, Function& function, const char* name, Loaded& loaded)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function && loaded.error.empty())
        loaded.error = std::string(soname) + " has no " + name;
}

Loaded load()
{
    Loaded loaded;
    // Kept for the program's life: the handle is never closed.
    void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror may return null, which a std::string must not be given.
        const char* why = ::dlerror();
        loaded.error = why ? why : std::string(soname) + " cannot be loaded";
        return loaded;
    }
    DeflateLibrary& f = loaded.functions;
    bind(library, f.allocCompressor, "libdeflate_alloc_compressor", loaded);
    bind(library, f.freeCompressor, "libdeflate_free_compressor", loaded);
    bind(library, f.zlibCompress, "libdeflate_zlib_compress", loaded);
    bind(library, f.zlibCompressBound, "libdeflate_zlib_compress_bound", loaded);
    bind(library, f.crc32, "libdeflate_crc32", loaded);
    bind(library, f.adler32, "libdeflate_adler32", loaded);
    loaded.complete = loaded.error.empty();
    return loaded;
}

const Loaded& loaded()
{
    // Initialised on the first call only, so a failed load is remembered too and not tried again.
    static const Loaded once = load();
    return once;
}

} // namespace

// Also null when the library opens but lacks one of the functions.
const DeflateLibrary* deflateLibrary()
{
    return loaded().complete ? &loaded().functions : nullptr;
}

// The text belongs to the static result, so callers must not free it; it is empty after a
// successful load.
const char* deflateLibraryError()
{
    return loaded().error.c_str();
}

} // namespace tastmod
