// One walk over the chunk heads of a recording (no payload is read) that notes every header
// chunk: where it is, when, and which streams it announces. The stream start and stop events
// (content sharing, cameras joining and leaving) are the changes between consecutive headers.
// Times are in ms from the first header chunk, the conversion clock's origin.
#pragma once

#include <QIODevice>
#include <QString>
#include <QVector>

#include <cstdint>

namespace lumo {

struct HeaderMark {
    quint64 offset = 0;  // first byte of the header chunk
    qint64 ms = 0;
    uint16_t mask = 0;   // streams with a codec: bit 1 local, 2 remote, 4 content
};

struct StreamEvent {
    qint64 ms = 0;
    int stream = 0;      // 0 local, 1 remote, 2 content
    bool started = false;
};

struct HeaderScan {
    bool ok = false;            // the device held a recording whose first chunk is a header
    uint32_t startSeconds = 0;  // the first header's start time (Unix seconds)
    QVector<HeaderMark> headers;
    qint64 lastElementMs = 0;   // the latest element time, damaged stamps left out
    qint64 declaredMs = 0;      // the length the first header declares

    // The recording's length: the declared one, unless the elements end well before it.
    qint64 lengthMs() const;

    // A stream that a header announces and the one before it did not has started, and the
    // other way round; the first header's streams are there from the start.
    QVector<StreamEvent> events() const;
    // The last header at or before ms (the first one when none is); null without headers.
    const HeaderMark* headerBefore(qint64 ms) const;
};

// The device must be open for reading; it is read from the start.
HeaderScan scanHeaders(QIODevice* device);
HeaderScan scanHeaders(const QString& fileName);

}  // namespace lumo
