// SPDX-License-Identifier: GPL-3.0-or-later
// The millisecond tick count: a monotonic clock truncated to 32 bits, so it wraps after
// about 49.7 days like the tick count the playback clock was written against.
#pragma once

#include <QtGlobal>

#include <atomic>

namespace platform {

class TickSource
{
public:
    virtual ~TickSource() = default;
    virtual quint32 ticks() const = 0;
};

// The system's monotonic clock in ms, truncated to 32 bits.
quint32 systemTicks();

// The current tick count: from the installed source, else from the system clock.
quint32 tickCount();

// Installs a source for tickCount() (tests drive playback with it); nullptr restores the
// system clock. The source must outlive its installation.
void setTickSource(const TickSource *source);
// Whether a source is installed (a clock that may be moved by hand).
bool hasTickSource();

// A clock that moves only when told to.
class ManualTickSource : public TickSource
{
public:
    explicit ManualTickSource(quint32 start = 0) : m_nTicks(start) {}
    quint32 ticks() const override { return m_nTicks.load(); }
    void set(quint32 ticks) { m_nTicks.store(ticks); }
    void advance(quint32 ms) { m_nTicks.fetch_add(ms); }

private:
    std::atomic<quint32> m_nTicks;
};

}  // namespace platform
