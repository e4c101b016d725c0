// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTime.h"

#include "LumoFormat.h"

namespace lumo {

PlaybackTimeBase::Result PlaybackTimeBase::classify(uint32_t raw)
{
    if (m_fileStartTime == 0) {
        m_fileStartTime = raw;
        return Result::First;
    }
    if (raw >= m_fileStartTime)
        return Result::Kept;
    // With a base of 0xFFFFFF00, a stamp of 0x100 lies 0xFFFFFE00 before it and counts as wrapped;
    // elementTime() then gives 512.
    return m_fileStartTime - raw > kPlaybackWrapThreshold ? Result::Wrapped : Result::Early;
}

bool ElementSpan::admit(uint64_t time)
{
    // A refused time leaves m_latest as it was, so one jumped stamp cannot widen the limit for
    // later elements. With the latest at 5000 and 60000 declared, 80000 is refused because it
    // passes 70000.
    if (time > m_latest + kMaxElementGapMs || time > beyondEndLimit(m_latest, m_declaredLength))
        return false;
    if (time > m_latest)
        m_latest = time;
    return true;
}

void ConversionTimeBase::set(uint32_t startSeconds, uint32_t firstHeaderStamp)
{
    m_set = true;
    m_startSeconds = startSeconds;
    m_firstHeaderStamp = firstHeaderStamp;
}

int64_t ConversionTimeBase::time(uint32_t raw) const
{
    // Signed 64-bit arithmetic lets a stamp slightly before the first header's give a time before
    // the start instead of wrapping.
    int64_t stamp = raw;
    if (raw < m_firstHeaderStamp && m_firstHeaderStamp - raw > kConversionWrapThreshold)
        stamp += int64_t(1) << 32;
    return int64_t(startMs()) + (stamp - int64_t(m_firstHeaderStamp));
}

}  // namespace lumo
