// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace platform {

// From now on, large blocks (pictures, encoder buffers) are mapped one by one and go back to
// the system as soon as they are freed. The allocator otherwise moves them into its per-thread
// pools after the first free, where work that many threads allocate and free for long (a
// conversion opens an encoder every second) leaves the pools fragmented and the process
// growing. Safe to call more than once.
void returnLargeBlocksWhenFreed();

// The machine's physical memory in bytes; 0 when it cannot be asked.
qint64 physicalMemoryBytes();

}  // namespace platform
