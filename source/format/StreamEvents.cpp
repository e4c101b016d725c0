// SPDX-License-Identifier: GPL-3.0-or-later
#include "StreamEvents.h"

#include "ByteOrder.h"
#include "ChunkWalker.h"
#include "ElementTime.h"
#include "LumoFormat.h"
#include "RecordingFile.h"
#include "RecordingInfo.h"

#include <QFile>
#include <QIODevice>

namespace lumo {

namespace {

// The streams a header announces, one bit per stream number.
int announced(const CodecInfo& codecs)
{
    int bits = 0;
    for (int stream = kStreamLocal; stream <= kStreamContent; ++stream) {
        if (codecs.ids[stream] != kCodecNone)
            bits |= 1 << stream;
    }
    return bits;
}

}  // namespace

int scanStreamEvents(QIODevice* device, std::vector<StreamEvent>& events)
{
    events.clear();
    uint8_t tag[4];
    if (!device->seek(0) || device->read(reinterpret_cast<char*>(tag), 4) != 4)
        return ScanCannotRead;
    if (!sameTag(tag, kHeaderTag))
        return ScanNotRecording;
    ChunkWalker walker(device);
    if (!walker.begin())
        return ScanCannotRead;
    PlaybackTimeBase base;
    // Header changes seen before the first media element wait for its stamp: they are at 0.
    int present = 0;
    uint32_t lastTime = 0;
    Chunk chunk;
    for (;;) {
        const ChunkType type = walker.next(chunk);
        if (type == ChunkType::ReadError)
            return ScanCannotRead;
        if (type == ChunkType::Element) {
            if (base.fileStartTime() == 0 && chunk.element.timeStamp != 0)
                base.classify(chunk.element.timeStamp);
            continue;
        }
        if (type != ChunkType::Header)
            break;
        const int now = announced(chunk.header.codecs);
        if (now == present)
            continue;
        // A stamp before the first element (or a damaged one running backwards) stays at the
        // time reached, so that the list keeps its order.
        const uint32_t since = base.headerTime(chunk.header.timeStamp);
        const uint32_t time = since > lastTime && since < 0x80000000u ? since : lastTime;
        for (int stream = kStreamLocal; stream <= kStreamContent; ++stream) {
            const int bit = 1 << stream;
            if ((now & bit) != (present & bit))
                events.push_back({time, stream, (now & bit) != 0});
        }
        present = now;
        lastTime = time;
    }
    return ScanOk;
}

int scanStreamEvents(const QString& fileName, std::vector<StreamEvent>& events)
{
    events.clear();
    QFile file;
    if (!openRecordingFile(file, fileName))
        return ScanCannotRead;
    return scanStreamEvents(&file, events);
}

}  // namespace lumo
