// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChunkWalker.h"

#include "ByteOrder.h"
#include "LumoFormat.h"

#include <QIODevice>
#include <climits>
#include <cstring>

namespace lumo {

namespace {
// Also the limit above which readAt() goes past the window straight to the device.
constexpr qint64 kCacheSize = 64 * 1024;
// Largest payload an element buffer (payload + 5 bytes, signed 32-bit size) can describe.
constexpr uint32_t kMaxPayload = INT_MAX - 5;
}  // namespace

int ElementChunk::stream() const
{
    switch (type) {
    case kElementAudio:
        return kStreamAudio;
    case kElementContentVideo:
        return kStreamContent;
    case kElementMainVideo:
        // For main video the sub-stream number, 0 or 1, is itself the stream number.
        return subStream <= 1 ? subStream : -1;
    default:
        return -1;
    }
}

quint64 endOfElementData(uint64_t indexOffset, quint64 fileSize)
{
    return (indexOffset == 0 || indexOffset > fileSize) ? fileSize : indexOffset;
}

ChunkWalker::ChunkWalker(QIODevice* device)
    : m_device(device)
{
}

bool ChunkWalker::begin()
{
    // Emptying the window makes the next read come from the device, so begin() can be called again
    // to start over.
    m_cacheLength = 0;
    m_position = 0;
    m_skipped = 0;
    m_size = quint64(m_device->size());
    uint8_t raw[6];
    if (!readAt(kHeaderIndexOffset, raw, 6)) {
        // With the end at 0, a next() after a failed begin() reports End at once.
        m_end = 0;
        return false;
    }
    m_end = endOfElementData(be48(raw), m_size);
    return true;
}

// Serves a request from the window when it lies wholly inside; otherwise refills the window from
// the requested offset. After a fill at 0, which covers bytes 0 to 65535 of a large file, 30 bytes
// at 1000 are copied, while 30 bytes at 65520 cause a new fill starting there.
bool ChunkWalker::readAt(quint64 offset, void* dst, qint64 length)
{
    if (offset + quint64(length) > m_size)
        return false;
    if (offset >= m_cacheOffset && offset + quint64(length) <= m_cacheOffset + quint64(m_cacheLength)) {
        std::memcpy(dst, m_cache.data() + (offset - m_cacheOffset), size_t(length));
        return true;
    }
    // A request larger than the window is read directly into dst. The window keeps its bytes and
    // stays valid for later reads.
    if (length > kCacheSize) {
        if (!m_device->seek(qint64(offset)))
            return false;
        return m_device->read(static_cast<char*>(dst), length) == length;
    }
    m_cache.resize(kCacheSize);
    if (!m_device->seek(qint64(offset)))
        return false;
    const qint64 got = m_device->read(reinterpret_cast<char*>(m_cache.data()), kCacheSize);
    // Near the end of the file a short read is normal and is accepted if it covers the request.
    // Otherwise the old bytes may already be overwritten, so the window is marked empty.
    if (got < length) {
        m_cacheLength = 0;
        return false;
    }
    m_cacheOffset = offset;
    m_cacheLength = got;
    std::memcpy(dst, m_cache.data(), size_t(length));
    return true;
}

// Fills chunk.header and chunk.next from chunk.offset, which must not lie past m_end, or the
// subtraction below would wrap. Moving the position is left to readChunkHere().
bool ChunkWalker::readHeader(Chunk& chunk)
{
    uint8_t head[kFirstCodecEntryOffset];
    const quint64 available = m_end - chunk.offset;
    const qint64 headLength = qint64(qMin<quint64>(available, sizeof head));
    if (headLength < kHeaderHeadSize)
        return false;
    if (!readAt(chunk.offset, head, headLength))
        return false;
    // In a header cut short by the end of the data, fields that were not read count as 0 instead
    // of holding stray stack bytes.
    std::memset(head + headLength, 0, sizeof head - size_t(headLength));

    HeaderChunk& h = chunk.header;
    // Callers reuse one Chunk, and addEntry() only adds to the mask; without this reset the
    // streams of an earlier header would stay announced.
    h = HeaderChunk();
    h.length = be32(head + kHeaderLengthOffset);
    h.timeStamp = be32(head + kHeaderTimeOffset);
    h.startTime = be32(head + kHeaderStartTimeOffset);
    h.endTime = be32(head + kHeaderEndTimeOffset);
    h.indexOffset = be48(head + kHeaderIndexOffset);
    chunk.next = chunk.offset + kHeaderHeadSize + h.length;

    // Codec entries count only where their bytes lie inside this chunk and the element data.
    const quint64 limit = qMin(chunk.next, m_end);
    for (quint64 entry = chunk.offset + kFirstCodecEntryOffset; entry + 8 <= limit;
         entry += kCodecEntrySize) {
        uint8_t e[8];
        if (!readAt(entry, e, 8))
            return false;
        // The first entry without the tag ends the list; what follows is taken as padding.
        if (!sameTag(e, kCodecTag))
            break;
        h.codecs.addEntry(e[kCodecMediaTypeOffset], be16(e + kCodecIdOffset), e[kCodecSubStreamOffset]);
    }
    return true;
}

// Resumes after damage at most once per call. With damage at 1000 and the next header at 1300, 300
// bytes are added to m_skipped and the chunk returned is the one at 1300.
ChunkType ChunkWalker::next(Chunk& chunk)
{
    const ChunkType type = readChunkHere(chunk);
    if (type != ChunkType::BadTag && type != ChunkType::Truncated)
        return type;
    const quint64 damaged = chunk.offset;
    const quint64 header = findHeader(damaged + 1);
    m_skipped += header - damaged;
    // Nothing readable follows: the caller gets the kind of damage, with chunk.offset still at its
    // place, and the next call returns End.
    if (header >= m_end) {
        m_position = m_end;
        return type;
    }
    m_position = header;
    // findHeader() has already checked the tag and the room for the head, so this gives Header or,
    // when the device fails, ReadError.
    return readChunkHere(chunk);
}

quint64 ChunkWalker::findHeader(quint64 from)
{
    // A header chunk found this way must hold its times and end of data, and lie inside the
    // element data; no real header carries more than a few codec entries.
    constexpr quint32 kMinHeaderPayload = kFirstCodecEntryOffset - kHeaderHeadSize;
    constexpr quint32 kMaxHeaderPayload = 64 * 1024;
    // The next header usually lies a few bytes on: the search starts in a small window, mostly
    // inside the read-ahead, and widens only while nothing is found.
    constexpr quint64 kFirstWindow = 512;
    constexpr quint64 kLargestWindow = 1024 * 1024;
    quint64 window = kFirstWindow;
    for (quint64 at = from; at + kHeaderHeadSize <= m_end;) {
        const quint64 length = qMin<quint64>(window + kHeaderHeadSize, m_end - at);
        // The buffer only grows, so it can be longer than this round's data; the loop below must
        // go by length, not by its size.
        if (m_search.size() < length)
            m_search.resize(size_t(length));
        // A failed read counts as no header found, and next() then reports the damage it started
        // from.
        if (!readAt(at, m_search.data(), qint64(length)))
            return m_end;
        const uint8_t* bytes = m_search.data();
        const quint64 starts = length - kHeaderHeadSize + 1;  // a head must fit after a start
        for (quint64 i = 0; i < starts; ++i) {
            if (bytes[i] != kHeaderTag[0] || !sameTag(bytes + i, kHeaderTag))
                continue;
            const quint32 payload = be32(bytes + i + kHeaderLengthOffset);
            const quint64 offset = at + i;
            if (payload >= kMinHeaderPayload && payload <= kMaxHeaderPayload
                && offset + kHeaderHeadSize + payload <= m_end)
                return offset;
        }
        // Successive reads overlap by kHeaderHeadSize - 1 bytes, so a header that straddles two
        // windows is still found. A full first window tries 513 starts, and the next read begins
        // at the 514th.
        at += starts;
        window = qMin(window * 2, kLargestWindow);
    }
    return m_end;
}

// Moves m_position only for Header and Element. In the other cases it stays put, so next() can
// search on from the damage and a call after ReadError tries the same place again.
ChunkType ChunkWalker::readChunkHere(Chunk& chunk)
{
    chunk.offset = m_position;
    chunk.next = m_position;
    // Comes before the subtractions below, which are unsigned and would wrap if setPosition() had
    // gone past the end.
    if (m_position >= m_end)
        return chunk.type = ChunkType::End;
    if (m_end - m_position < 4)
        return chunk.type = ChunkType::Truncated;
    if (!readAt(m_position, chunk.tag, 4))
        return chunk.type = ChunkType::ReadError;

    if (sameTag(chunk.tag, kHeaderTag)) {
        if (m_end - m_position < kHeaderHeadSize)
            return chunk.type = ChunkType::Truncated;
        if (!readHeader(chunk))
            return chunk.type = ChunkType::ReadError;
        // A header whose padding runs past the end still counts: it is the last chunk.
        m_position = chunk.next;
        return chunk.type = ChunkType::Header;
    }

    if (sameTag(chunk.tag, kSyncWord)) {
        if (m_end - m_position < kElementHeadSize)
            return chunk.type = ChunkType::Truncated;
        uint8_t head[kElementHeadSize];
        if (!readAt(m_position, head, kElementHeadSize))
            return chunk.type = ChunkType::ReadError;
        ElementChunk& e = chunk.element;
        e.type = head[kElementTypeOffset];
        e.subStream = head[kElementSubStreamOffset];
        e.timeStamp = be32(head + kElementTimeOffset);
        e.length = be32(head + kElementLengthOffset);
        e.payloadOffset = m_position + kElementHeadSize;
        // The sum is 64-bit and cannot wrap for a 32-bit length. The first test keeps payload plus
        // 5 within a signed 32-bit size.
        if (e.length > kMaxPayload || e.payloadOffset + e.length > m_end)
            return chunk.type = ChunkType::Truncated;
        chunk.next = e.payloadOffset + e.length;
        m_position = chunk.next;
        return chunk.type = ChunkType::Element;
    }

    return chunk.type = ChunkType::BadTag;
}

// Leaves m_position alone, so a payload can be read after next() has moved past its element, or be
// left out altogether.
bool ChunkWalker::readPayload(const ElementChunk& element, char* dst)
{
    if (element.length == 0)
        return true;
    return readAt(element.payloadOffset, dst, element.length);
}

}  // namespace lumo
