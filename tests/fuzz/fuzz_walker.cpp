// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the chunk walker and the scan over arbitrary bytes. Neither may crash,
// read outside the input, or report an element the input cannot hold.
#include "ChunkWalker.h"
#include "FileQueueElement.h"
#include "RecordingInfo.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);

    lumo::ChunkWalker walker(&buffer);
    if (walker.begin()) {
        lumo::Chunk chunk;
        quint64 last = 0;
        for (;;) {
            const lumo::ChunkType type = walker.next(chunk);
            if (type != lumo::ChunkType::Header && type != lumo::ChunkType::Element)
                break;
            if (chunk.next <= last && type == lumo::ChunkType::Element)
                abort();  // the walk must always move forward
            last = chunk.next;
            if (type == lumo::ChunkType::Element) {
                if (chunk.element.payloadOffset + chunk.element.length > size)
                    abort();
                char* element = lumo::allocElementBuffer(chunk.element.length, chunk.element.stream());
                if (!element || !walker.readPayload(chunk.element, element + lumo::kElementBufferHead))
                    abort();
                lumo::freeElementBuffer(element);
            }
        }
    }

    lumo::ScanTotals totals;
    buffer.seek(0);
    lumo::scanChunks(&buffer, totals);
    if (totals.local + totals.remote + totals.content + totals.audioValue / 4 > size)
        abort();
    return 0;
}
