// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeaderIndex.h"

#include "ChunkWalker.h"
#include "ElementTime.h"

namespace lumo {

qint64 HeaderIndex::lengthMs() const
{
    if (declaredMs >= lastElementMs && declaredMs <= lastElementMs + qint64(kBeyondEndSlackMs))
        return declaredMs;
    return lastElementMs;
}

const HeaderMark* HeaderIndex::headerBefore(qint64 ms) const
{
    const HeaderMark* found = headers.isEmpty() ? nullptr : &headers.first();
    for (const HeaderMark& h : headers) {
        if (h.ms > ms)
            break;
        found = &h;
    }
    return found;
}

HeaderIndex indexHeaders(QIODevice* device)
{
    HeaderIndex index;
    ChunkWalker walker(device);
    if (!walker.begin())
        return index;
    ConversionTimeBase timeBase;
    ElementSpan span;
    bool firstElement = true;
    Chunk chunk;
    for (;;) {
        const ChunkType type = walker.next(chunk);
        if (type == ChunkType::Header) {
            const HeaderChunk& h = chunk.header;
            if (!timeBase.isSet()) {
                timeBase.set(h.startTime, h.timeStamp);
                index.startSeconds = h.startTime;
                span.setDeclaredLength(h.declaredLengthMs());
                index.declaredMs = qint64(h.declaredLengthMs());
            }
            const qint64 ms = timeBase.sinceStart(h.timeStamp);
            // A header stamped before the one in front of it keeps that one's time: the
            // index stays in order.
            const qint64 kept = index.headers.isEmpty() ? qMax<qint64>(ms, 0) : qMax(ms, index.headers.last().ms);
            index.headers.append(HeaderMark{chunk.offset, kept});
        } else if (type == ChunkType::Element) {
            if (!timeBase.isSet())
                return HeaderIndex();  // a recording starts with a header chunk
            const qint64 ms = qMax<qint64>(timeBase.sinceStart(chunk.element.timeStamp), 0);
            if (!span.admit(quint64(ms)))
                continue;  // a damaged stamp
            if (firstElement && chunk.element.timeStamp != 0) {
                firstElement = false;
                index.firstElementMs = ms;
            }
            index.lastElementMs = qint64(span.latest());
        } else {
            break;  // the end, or damage with nothing readable after it
        }
    }
    return index;
}

}  // namespace lumo
