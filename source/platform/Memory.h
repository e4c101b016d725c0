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

// From now on, freed blocks, large ones too, stay with the allocator to be used again. Memory
// fresh from the system costs a fault and a clearing per page: for a run that makes and frees
// an encoder every second on many threads at once that is a good part of its time. The
// process then holds what its busiest moment needed, and more as the pools fragment; undo
// with returnLargeBlocksWhenFreed.
void keepFreedBlocks();

// What the allocator holds unused goes back to the system now (the calling thread does the
// work, so threads with nothing left to do can share it).
void releaseFreedMemory();

// The machine's physical memory in bytes; 0 when it cannot be asked.
qint64 physicalMemoryBytes();

}  // namespace platform
