// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ticks.h"

#include <chrono>

namespace platform {

namespace {
// Serves a 32-bit millisecond count, from an installed source or else the steady clock; the
// pointer is atomic, so threads may read it during a swap.
std::atomic<const TickSource *> gTickSource{nullptr};
}

quint32 systemTicks()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<quint32>(static_cast<quint64>(ms));
}

quint32 tickCount()
{
    // Loaded once, so the pointer tested is the pointer called.
    const TickSource *source = gTickSource.load();
    return source ? source->ticks() : systemTicks();
}

void setTickSource(const TickSource *source)
{
    gTickSource.store(source);
}

bool hasTickSource()
{
    return gTickSource.load() != nullptr;
}

}  // namespace platform
