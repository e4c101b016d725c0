/*
 * Walks a recording once, front to back, then answers questions about its streams and length from
 * what was noted. In scanHeaders() the first header fixes the time origin, which dates each later
 * chunk, and the declared length, which helps to reject element stamps. Marks are appended with
 * times that never decrease, an order headerBefore() depends on. The const queries use the stored
 * data alone and never return to the device.
 */
#include "HeaderScan.h"

#include "ChunkWalker.h"
#include "ElementTime.h"
#include "RecordingFile.h"

namespace lumo {

// One header can yield several events with the same time, in stream order: masks 1 then 6 give
// stop 0, start 1, start 2.
QVector<StreamEvent> HeaderScan::events() const
{
    QVector<StreamEvent> out;
    for (int i = 1; i < headers.size(); ++i) {
        const uint16_t before = headers.at(i - 1).mask;
        const uint16_t now = headers.at(i).mask;
        for (int stream = 0; stream < 3; ++stream) {
            const bool had = before & (1 << stream);
            const bool has = now & (1 << stream);
            if (had != has)
                out.append(StreamEvent{headers.at(i).ms, stream, has});
        }
    }
    return out;
}

// A declared length below the last element's time, such as the 0 stored when the end is not after
// the start, gives way to that time.
qint64 HeaderScan::lengthMs() const
{
    if (declaredMs >= lastElementMs && declaredMs <= lastElementMs + qint64(kBeyondEndSlackMs))
        return declaredMs;
    return lastElementMs;
}

// The pointer refers into headers, so changing that list invalidates it. Of headers sharing a time
// the last one wins.
const HeaderMark* HeaderScan::headerBefore(qint64 ms) const
{
    const HeaderMark* found = headers.isEmpty() ? nullptr : &headers.first();
    for (const HeaderMark& h : headers) {
        if (h.ms > ms)
            break;
        found = &h;
    }
    return found;
}

HeaderScan scanHeaders(QIODevice* device)
{
    HeaderScan scan;
    ChunkWalker walker(device);
    if (!walker.begin())
        return scan;
    ConversionTimeBase timeBase;
    quint64 declaredLength = 0;
    quint64 clock = 0;
    Chunk chunk;
    for (;;) {
        const ChunkType type = walker.next(chunk);
        if (type == ChunkType::Header) {
            const HeaderChunk& h = chunk.header;
            if (!timeBase.isSet()) {
                timeBase.set(h.startTime, h.timeStamp);
                scan.startSeconds = h.startTime;
                scan.ok = true;
                declaredLength = h.endTime > h.startTime ? quint64(h.endTime - h.startTime) * 1000 : 0;
                scan.declaredMs = qint64(declaredLength);
            }
            const qint64 ms = timeBase.time(h.timeStamp) - qint64(timeBase.startMs());
            // A header stamped before the one in front of it keeps that one's time: the
            // events stay in order.
            const qint64 kept = scan.headers.isEmpty() ? qMax<qint64>(ms, 0) : qMax(ms, scan.headers.last().ms);
            // An entry with identifier 0 closes its stream.
            uint16_t live = 0;
            // Mask 7 with identifier 0 for stream 2 leaves live at 3.
            for (int stream = 0; stream < 3; ++stream)
                if ((h.codecs.mask & (1 << stream)) && h.codecs.ids[stream] != 0)
                    live |= uint16_t(1 << stream);
            scan.headers.append(HeaderMark{chunk.offset, kept, live});
        } else if (type == ChunkType::Element) {
            if (!timeBase.isSet())
                return HeaderScan();  // a recording starts with a header chunk
            const qint64 ms = timeBase.time(chunk.element.timeStamp) - qint64(timeBase.startMs());
            // Skipped before clock moves, so a rejected stamp cannot stretch lastElementMs. The ms
            // > 0 test keeps a negative time from becoming a huge unsigned one.
            if (ms > 0 && quint64(ms) > beyondEndLimit(clock, declaredLength))
                continue;  // a damaged stamp
            clock = qMax<quint64>(clock, quint64(qMax<qint64>(ms, 0)));
            scan.lastElementMs = qint64(clock);
        } else {
            break;  // the end, or damage with nothing readable after it
        }
    }
    return scan;
}

HeaderScan scanHeaders(const QString& fileName)
{
    QFile file;
    if (!openRecordingFile(file, fileName))
        return HeaderScan();
    return scanHeaders(&file);
}

}  // namespace lumo
