// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingWriter.h"

#include "LumoFormat.h"

#include <cstring>

// Writes a recording front to back, then patches its first header. open() comes first, then
// writeHeader() for the chunk at offset 0, then elements and further headers in file order.
// writeElement() also records the element and adds to the payload totals per stream; finish()
// needs these and the end position for fields that are unknown while the first header is written.
// finish() is the last call, since it seeks back into the file and then closes it.
void putBigEndian(char *at, quint64 value, int bytes)
{
    // Fills from the last byte backwards: 300 in 2 bytes gives 01 2C. Bits above the field are
    // dropped, so 70000 in 2 bytes is stored as 4464.
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        at[i] = char(value & 0xFF);
}

bool RecordingWriter::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, m_file.errorString());
        return false;
    }
    return true;
}

bool RecordingWriter::put(const QByteArray &bytes, QString *error)
{
    if (m_file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("write failed: %1").arg(m_file.errorString());
        return false;
    }
    return true;
}

bool RecordingWriter::writeHeader(uint32_t stamp, const QVector<CodecEntry> &entries, bool withInfo,
                                  QString *error)
{
    // Start, end and indexOffset are filled in by finish() for the first header only.
    int size = lumo::kFirstCodecEntryOffset + lumo::kCodecEntrySize * entries.size();
    // Reserves room for the info block even when the codec entries would end before it.
    if (withInfo)
        size = qMax(size, lumo::kInfoBlockOffset + lumo::kInfoBlockSize);
    QByteArray chunk(size, '\0');
    char *p = chunk.data();
    memcpy(p, lumo::kHeaderTag, 4);
    putBigEndian(p + lumo::kHeaderLengthOffset, uint32_t(size - lumo::kHeaderHeadSize), 4);
    putBigEndian(p + lumo::kHeaderTimeOffset, stamp, 4);
    for (int i = 0; i < entries.size(); ++i) {
        char *e = p + lumo::kFirstCodecEntryOffset + i * lumo::kCodecEntrySize;
        memcpy(e, lumo::kCodecTag, 4);
        e[lumo::kCodecMediaTypeOffset] = char(entries[i].mediaType);
        putBigEndian(e + lumo::kCodecIdOffset, entries[i].codecId, 2);
        e[lumo::kCodecSubStreamOffset] = char(entries[i].subStream);
    }
    if (withInfo)
        memcpy(p + lumo::kInfoBlockOffset, lumo::kInfoTag, 4);
    ++m_headers;
    return put(chunk, error);
}

bool RecordingWriter::writeElement(uint8_t type, uint8_t subStream, uint32_t stamp, const QByteArray &payload,
                                   QString *error)
{
    char head[lumo::kElementHeadSize] = {};
    memcpy(head, lumo::kSyncWord, 4);
    head[lumo::kElementTypeOffset] = char(type);
    putBigEndian(head + lumo::kElementTimeOffset, stamp, 4);
    putBigEndian(head + lumo::kElementLengthOffset, uint32_t(payload.size()), 4);
    head[lumo::kElementSubStreamOffset] = char(subStream);
    ElementRecord record;
    // Taken before the head is written, so it is the offset of the chunk and not of its payload;
    // length below counts the payload alone.
    record.offset = m_file.pos();
    // Same mapping as streamOf() in Inspect.cpp; the two must agree for dumpStream() to pick the
    // elements counted here.
    record.stream = type == lumo::kElementAudio          ? lumo::kStreamAudio
                    : type == lumo::kElementContentVideo ? lumo::kStreamContent
                    : type == lumo::kElementMainVideo && subStream <= 1 ? int(subStream)
                                                                        : -1;
    record.length = uint32_t(payload.size());
    record.stamp = stamp;
    m_elements.append(record);
    // Elements of no stream carry -1, which must not be used as an index.
    if (record.stream >= 0)
        m_totals[record.stream] += payload.size();
    return put(QByteArray(head, sizeof head), error) && put(payload, error);
}

bool RecordingWriter::finish(const Options &options, QString *error)
{
    // Has to be taken before the trailing bytes, because IndexCorrect and IndexMinus count from
    // the end of the last chunk.
    m_endOfElements = m_file.pos();
    if (options.trailingBytes > 0) {
        // Stands in for the index that the equipment appends after the element data.
        QByteArray tail(int(options.trailingBytes), '\0');
        for (int i = 0; i < tail.size(); ++i)
            tail[i] = char("INDX"[i % 4]);
        if (!put(tail, error))
            return false;
    }
    const qint64 fileSize = m_file.pos();
    switch (options.indexMode) {
    case Options::IndexCorrect: m_indexOffset = quint64(m_endOfElements); break;
    case Options::IndexZero: m_indexOffset = 0; break;
    // Lies past the trailing bytes too, so walk() falls back to the file size.
    case Options::IndexBeyond: m_indexOffset = quint64(fileSize) + 4096; break;
    case Options::IndexMinus:
        m_indexOffset = quint64(qMax<qint64>(0, m_endOfElements - qint64(options.indexValue)));
        break;
    case Options::IndexValue: m_indexOffset = options.indexValue; break;
    }

    // Rounds the duration up to whole seconds: 5000 ms adds 5, 5001 ms adds 6.
    const uint32_t end = options.endTimeSet ? options.endTime
                                            : options.startTime + uint32_t((options.durationMs + 999) / 1000);
    char fields[14];
    putBigEndian(fields, options.startTime, 4);
    putBigEndian(fields + 4, end, 4);
    putBigEndian(fields + 8, m_indexOffset, 6);
    // The three fields are adjacent, 4 + 4 + 6 bytes, so one write at the start-time offset covers
    // them.
    if (!m_file.seek(lumo::kHeaderStartTimeOffset) || !put(QByteArray(fields, sizeof fields), error))
        return false;
    if (options.info) {
        char info[20];
        putBigEndian(info, uint32_t(options.durationMs), 4);
        putBigEndian(info + 4, uint32_t(m_totals[lumo::kStreamLocal]), 4);
        putBigEndian(info + 8, uint32_t(m_totals[lumo::kStreamRemote]), 4);
        putBigEndian(info + 12, uint32_t(m_totals[lumo::kStreamContent]), 4);
        putBigEndian(info + 16, uint32_t(m_totals[lumo::kStreamAudio] * 4), 4);
        // Skips the 4-byte tag that writeHeader() put there. The first header must have been
        // written with withInfo set, or this would overwrite other data.
        if (!m_file.seek(lumo::kInfoBlockOffset + 4) || !put(QByteArray(info, sizeof info), error))
            return false;
    }
    m_file.close();
    return true;
}
