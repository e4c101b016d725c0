// SPDX-License-Identifier: GPL-3.0-or-later
#include "Memory.h"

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
#endif
}

qint64 physicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
}

}  // namespace platform
