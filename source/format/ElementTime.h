// SPDX-License-Identifier: GPL-3.0-or-later
// The two clocks in which element time stamps are read: playback times relative to the first
// media element, and conversion times in ms since 1970.
#pragma once

#include <cstdint>

namespace lumo {

// A damaged stamp can put an element hours after the end of a recording. Elements later than
// both the clock (how far playback or conversion has got, in ms from the start) and the length
// the first header declares, by more than this, are dropped.
constexpr uint64_t kBeyondEndSlackMs = 10000;
inline uint64_t beyondEndLimit(uint64_t clock, uint64_t declaredLength)
{
    return (clock > declaredLength ? clock : declaredLength) + kBeyondEndSlackMs;
}

// Longest stretch with no element in any stream that a recording may hold. A meeting sends
// sound or pictures every few tens of ms, so ten minutes is far above any real pause; a longer
// gap is a jumped stamp, and the recording ends before it even when its header claims more.
constexpr uint64_t kMaxElementGapMs = 10 * 60 * 1000;

// The time rule of playback and conversion alike: which elements lie inside the recording.
class ElementSpan {
public:
    // declaredLength: the first header's length in ms, 0 when it gives none.
    void setDeclaredLength(uint64_t declaredLength) { m_declaredLength = declaredLength; }
    uint64_t declaredLength() const { return m_declaredLength; }

    // True when an element at time (ms from the start) belongs to the recording: not more
    // than kMaxElementGapMs after every element kept before it, and not well beyond both them
    // and the declared length. A kept element extends the span.
    bool admit(uint64_t time);
    // Time of the latest element kept, 0 before the first.
    uint64_t latest() const { return m_latest; }
    // Reading goes on at a later place (a header at time): elements are measured from there.
    void resumeAt(uint64_t time) { m_latest = time > m_latest ? time : m_latest; }

private:
    uint64_t m_declaredLength = 0;
    uint64_t m_latest = 0;
};

// Playback: relative to the raw stamp of the first media element (0 until one is read).
class PlaybackTimeBase {
public:
    enum class Result { First, Kept, Wrapped, Early };

    // Classifies a media element's raw stamp: the first one sets the base; an earlier stamp
    // is a wrapped counter when it lies more than 0x0FFFFFFF ms before the base, otherwise the
    // element is to be skipped.
    Result classify(uint32_t raw);
    // Presentation time of a kept element (modulo 2^32 takes care of a wrapped counter).
    uint32_t elementTime(uint32_t raw) const { return raw - m_fileStartTime; }
    // Time of a header chunk; 0 while no media element has been read.
    uint32_t headerTime(uint32_t raw) const { return m_fileStartTime == 0 ? 0 : raw - m_fileStartTime; }

    uint32_t fileStartTime() const { return m_fileStartTime; }
    void setFileStartTime(uint32_t t) { m_fileStartTime = t; }

private:
    uint32_t m_fileStartTime = 0;
};

// Conversion: start seconds of the first header x 1000 plus the distance from its stamp.
class ConversionTimeBase {
public:
    bool isSet() const { return m_set; }
    void set(uint32_t startSeconds, uint32_t firstHeaderStamp);
    uint64_t startMs() const { return uint64_t(m_startSeconds) * 1000; }
    // Absolute time in ms since 1970 of a raw stamp.
    int64_t time(uint32_t raw) const;
    // Of a raw stamp, ms after the recording's start.
    int64_t sinceStart(uint32_t raw) const { return time(raw) - int64_t(startMs()); }

private:
    bool m_set = false;
    uint32_t m_startSeconds = 0;
    uint32_t m_firstHeaderStamp = 0;
};

}  // namespace lumo
