// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/process_memory.h"

#include <cstdlib>   // defines __GLIBC__ with glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tastmod {

void keepFreedMemory()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MB (the most the setting takes) come from the heap, and the heap is given
    // back only beyond 128 MB free.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

} // namespace tastmod
