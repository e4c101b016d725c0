// SPDX-License-Identifier: GPL-3.0-or-later
#include "Memory.h"

#include <climits>
#include <cstdlib>  // defines __GLIBC__ where it applies

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void returnLargeBlocksWhenFreed()
{
#if defined(__GLIBC__)
    // The allocator's own starting threshold; setting it keeps it from moving up.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    mallopt(M_TOP_PAD, 128 * 1024);
#endif
}

void keepFreedBlocks()
{
#if defined(__GLIBC__)
    // The largest threshold the allocator takes; an encoder's blocks are a few MB each.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    // Without it a thread's pool unmaps any of its 64 MB heaps that becomes free.
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
#endif
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

qint64 physicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
}

}  // namespace platform
