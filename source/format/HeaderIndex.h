// SPDX-License-Identifier: GPL-3.0-or-later
// Where a recording's header chunks are and when, on the conversion clock (ms from the first
// header chunk), read from the chunk heads alone; with the recording's start and length. A
// range starts decoding at the header before it. The stream start and stop events themselves
// come from scanStreamEvents (StreamEvents.h).
#pragma once

#include <QIODevice>
#include <QString>
#include <QVector>

#include <cstdint>

namespace lumo {

struct HeaderMark {
    quint64 offset = 0;  // first byte of the header chunk
    qint64 ms = 0;
};

struct HeaderIndex {
    uint32_t startSeconds = 0;  // the first header's start time (Unix seconds)
    QVector<HeaderMark> headers;
    qint64 firstElementMs = 0;  // the first media element, where playback's clock starts
    qint64 lastElementMs = 0;   // the latest element time, damaged stamps left out
    qint64 declaredMs = 0;      // the length the first header declares

    // The recording's length: the declared one, unless the elements end well before it.
    qint64 lengthMs() const;
    // The last header at or before ms (the first one when none is); null without headers.
    const HeaderMark* headerBefore(qint64 ms) const;
};

// The device must be open for reading; it is read from the start.
HeaderIndex indexHeaders(QIODevice* device);

}  // namespace lumo
