// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of the chunk sequence of a recording, shared by playback, the scan and the
// conversion loader. It reads chunk heads and, on request, element payloads; it never reads
// outside the element data and never trusts a declared length further than the file holds.
#pragma once

#include "CodecInfo.h"

#include <QtGlobal>
#include <cstdint>
#include <vector>

class QIODevice;

namespace lumo {

enum class ChunkType {
    Header,     // "AVI0" header chunk
    Element,    // media element
    End,        // position reached the end of element data
    BadTag,     // four bytes that are neither tag, and no header chunk after them
    Truncated,  // a declared length runs past the end of element data, and no header after it
    ReadError,  // the device failed to deliver bytes that should be there
};

struct HeaderChunk {
    uint32_t length = 0;      // L
    uint32_t timeStamp = 0;   // raw ms counter
    uint32_t startTime = 0;   // Unix seconds
    uint32_t endTime = 0;     // Unix seconds
    uint64_t indexOffset = 0; // 48-bit end of element data as written
    CodecInfo codecs;

    // The recording's length the header claims, in ms; 0 when it gives none.
    uint64_t declaredLengthMs() const { return endTime > startTime ? uint64_t(endTime - startTime) * 1000 : 0; }
};

struct ElementChunk {
    uint8_t type = 0;         // 0 main video, 1 audio, 2 content video
    uint8_t subStream = 0;    // byte 15: for main video 0 local, 1 remote
    uint32_t timeStamp = 0;   // raw ms counter
    uint32_t length = 0;      // N
    quint64 payloadOffset = 0;

    // Stream number 0..3 of the element, or -1 for a main-video element of no known camera.
    int stream() const;
};

struct Chunk {
    ChunkType type = ChunkType::End;
    quint64 offset = 0;  // first byte of the chunk
    quint64 next = 0;    // first byte after the chunk
    uint8_t tag[4] = {0, 0, 0, 0};
    HeaderChunk header;
    ElementChunk element;
};

// End of element data from the 48-bit indexOffset: the file size when it is 0 or beyond.
quint64 endOfElementData(uint64_t indexOffset, quint64 fileSize);

class ChunkWalker {
public:
    // The device must be open for reading and stay open; it is not owned.
    explicit ChunkWalker(QIODevice* device);

    // Reads the end of element data from offset 26 and moves to offset 0. False when the
    // device is too short or fails.
    bool begin();

    quint64 endOfData() const { return m_end; }
    quint64 position() const { return m_position; }
    void setPosition(quint64 offset) { m_position = offset; }

    // Reads the chunk head at the current position and, for readable chunks, moves past it.
    // Payloads are not read. Where the chunk there is damaged (a bad tag, a length that runs
    // past the end), reading goes on at the next well-formed header chunk, so that a damaged
    // region loses only itself; BadTag or Truncated only when no header follows.
    ChunkType next(Chunk& chunk);

    // Bytes passed over to get past damage since begin().
    quint64 skippedBytes() const { return m_skipped; }

    // Reads an element's payload into dst, which must hold element.length bytes.
    bool readPayload(const ElementChunk& element, char* dst);

private:
    bool readAt(quint64 offset, void* dst, qint64 length);
    bool readHeader(Chunk& chunk);
    // The first offset at or after from that holds a plausible header chunk, or m_end.
    quint64 findHeader(quint64 from);
    ChunkType readChunkHere(Chunk& chunk);

    QIODevice* m_device;
    quint64 m_size = 0;
    quint64 m_end = 0;
    quint64 m_position = 0;
    quint64 m_skipped = 0;

    // Read-ahead window, so that skipping a payload inside it costs no system call.
    std::vector<uint8_t> m_cache;
    quint64 m_cacheOffset = 0;
    qint64 m_cacheLength = 0;
    // Bytes searched for the next header after damage, kept for the next search.
    std::vector<uint8_t> m_search;
};

}  // namespace lumo
