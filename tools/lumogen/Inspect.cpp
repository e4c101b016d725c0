// SPDX-License-Identifier: GPL-3.0-or-later
#include "Inspect.h"

#include "LumoFormat.h"

#include <QFile>
#include <QTextStream>

#include <cstring>
#include <functional>

namespace {

// Reads a recording back, as a text listing or as the payload of one stream. Both entry points
// open the file and pass walk() a callback; walk() finds the chunk boundaries from the length
// fields and calls back in file order. The callback returns true to go on, or sets the error and
// returns false to end the walk. Chunk carries no element payload, so dumpStream() reads that
// itself through the same QFile, whose position walk() sets again for the next chunk.
quint64 bigEndian(const char *at, int bytes)
{
    quint64 v = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended into the higher bits. Bytes 01 2C
    // give 1 << 8 | 0x2C = 300.
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | uint8_t(at[i]);
    return v;
}

struct Chunk {
    qint64 offset;
    bool header;
    QByteArray head;  // the 18-byte head (and for headers the codec entries that follow)
    qint64 size;      // whole chunk
};

// Walks the chunks up to the end of element data (indexOffset, or the file size when that
// is 0 or too large) and stops at the first unknown tag or at a chunk cut short.
bool walk(QFile *file, const std::function<bool(const Chunk &)> &visit, QString *error)
{
    const qint64 size = file->size();
    char first[32] = {};
    if (file->read(first, 32) < 4 || memcmp(first, lumo::kHeaderTag, 4) != 0) {
        *error = QStringLiteral("not a recording");
        return false;
    }
    qint64 end = qint64(bigEndian(first + lumo::kHeaderIndexOffset, 6));
    if (end == 0 || end > size)
        end = size;
    qint64 pos = 0;
    // A chunk is visited when its head fits before end; its body may reach past end as long as it
    // stays inside the file, which is checked below.
    while (pos + lumo::kElementHeadSize <= end) {
        Chunk c;
        c.offset = pos;
        if (!file->seek(pos)) {
            *error = QStringLiteral("seek failed");
            return false;
        }
        c.head = file->read(lumo::kElementHeadSize);
        if (c.head.size() < lumo::kElementHeadSize)
            break;
        if (memcmp(c.head.constData(), lumo::kHeaderTag, 4) == 0) {
            c.header = true;
            // The length field leaves out the 18-byte head, so the size is at least 18 and pos
            // moves forward on every pass.
            c.size = lumo::kElementHeadSize + qint64(bigEndian(c.head.constData() + lumo::kHeaderLengthOffset, 4));
            // Continues right after the head just read. At most 1024 bytes of the chunk are kept,
            // so codec entries beyond that do not appear in the listing.
            c.head += file->read(qMin<qint64>(c.size, 1024) - lumo::kElementHeadSize);
        } else if (memcmp(c.head.constData(), lumo::kSyncWord, 4) == 0) {
            c.header = false;
            c.size = lumo::kElementHeadSize + qint64(bigEndian(c.head.constData() + lumo::kElementLengthOffset, 4));
        } else {
            QTextStream(stdout) << "unknown tag at " << pos << "\n";
            // Leaving the loop here still returns true: the message goes to stdout and *error
            // stays untouched.
            break;
        }
        if (pos + c.size > size) {
            QTextStream(stdout) << "chunk at " << pos << " runs past the end of the file\n";
            break;
        }
        if (!visit(c))
            return false;
        pos += c.size;
    }
    return true;
}

int streamOf(const QByteArray &head)
{
    // Main video uses its sub-stream byte 0 or 1 as the stream number; other values belong to no
    // stream. Audio and content ignore that byte.
    switch (uint8_t(head[lumo::kElementTypeOffset])) {
    case lumo::kElementMainVideo: {
        const int sub = uint8_t(head[lumo::kElementSubStreamOffset]);
        return sub <= 1 ? sub : -1;
    }
    case lumo::kElementAudio: return lumo::kStreamAudio;
    case lumo::kElementContentVideo: return lumo::kStreamContent;
    default: return -1;
    }
}

}  // namespace

bool listRecording(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QTextStream out(stdout);
    return walk(&file, [&](const Chunk &c) {
        const char *h = c.head.constData();
        if (c.header) {
            out << c.offset << " header L=" << (c.size - 18) << " stamp=" << bigEndian(h + 12, 4);
            if (c.offset == 0)
                out << " start=" << bigEndian(h + 18, 4) << " end=" << bigEndian(h + 22, 4)
                    << " indexOffset=" << bigEndian(h + 26, 6);
            for (int e = lumo::kFirstCodecEntryOffset; e + lumo::kCodecEntrySize <= c.head.size()
                                                       && memcmp(h + e, lumo::kCodecTag, 4) == 0;
                 e += lumo::kCodecEntrySize)
                out << " codec(" << int(uint8_t(h[e + 4])) << "," << bigEndian(h + e + 5, 2) << ","
                    << int(uint8_t(h[e + 7])) << ")";
            out << "\n";
        } else {
            out << c.offset << " element type=" << int(uint8_t(h[4])) << " sub=" << int(uint8_t(h[15]))
                << " stamp=" << bigEndian(h + 6, 4) << " N=" << (c.size - 18) << "\n";
        }
        return true;
    }, error);
}

bool dumpStream(const QString &path, int stream, const QString &outPath, QString *error)
{
    QFile file(path);
    QFile out(outPath);
    // The short-circuit leaves an existing output file alone when the input cannot be opened.
    if (!file.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot open %1 or %2").arg(path, outPath);
        return false;
    }
    return walk(&file, [&](const Chunk &c) {
        if (c.header || streamOf(c.head) != stream)
            return true;
        if (!file.seek(c.offset + lumo::kElementHeadSize)) {
            *error = QStringLiteral("seek failed");
            return false;
        }
        const QByteArray payload = file.read(c.size - lumo::kElementHeadSize);
        if (out.write(payload) != payload.size()) {
            *error = QStringLiteral("cannot write %1").arg(outPath);
            return false;
        }
        return true;
    }, error);
}
