// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingInfo.h"

#include "ByteOrder.h"
#include "LumoFormat.h"
#include "RecordingFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QLoggingCategory>

// Off unless QT_LOGGING_RULES turns it on ("zd.format.debug=true").
Q_LOGGING_CATEGORY(lcFormat, "zd.format", QtWarningMsg)

namespace lumo {

namespace {

// Totals of the last scan made by the process, with the file they belong to.
struct ScanCache {
    // Guards both fields below, which must change together: a name paired with another file's
    // totals would give wrong answers.
    QMutex mutex;
    QString fileName;
    ScanTotals totals;
};

ScanCache& scanCache()
{
    static ScanCache cache;
    return cache;
}

// Resolving links and relative parts lets different spellings of one path share an entry.
// canonicalFilePath() is empty for a file that does not exist, so the name itself then serves as
// the key.
QString cacheKey(const QString& fileName)
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    return canonical.isEmpty() ? fileName : canonical;
}

// A short read counts as failure, so dst is complete whenever this returns true.
bool readBytesAt(QFile& file, qint64 offset, uint8_t* dst, qint64 length)
{
    return file.seek(offset) && file.read(reinterpret_cast<char*>(dst), length) == length;
}

}  // namespace

// A file too short to hold the tag simply has no block. When totals16 is given, a tag whose totals
// cannot be read also gives false.
bool hasInfoBlock(QFile& file, uint8_t* totals16)
{
    uint8_t tag[4];
    if (!readBytesAt(file, kInfoBlockOffset, tag, 4) || !sameTag(tag, kInfoTag))
        return false;
    return totals16 == nullptr || readBytesAt(file, kInfoTotalsOffset, totals16, 16);
}

// Stream sums are added to what totals already holds, so callers pass a fresh object. After a read
// error the sums are partial and audioValue, skippedBytes and durationMs have not been set.
int scanChunks(QIODevice* device, ScanTotals& totals)
{
    ChunkWalker walker(device);
    if (!walker.begin())
        return ScanCannotRead;
    quint64 audio = 0;
    Chunk chunk;
    for (;;) {
        const ChunkType type = walker.next(chunk);
        if (type == ChunkType::ReadError)
            return ScanCannotRead;
        // Any other chunk type ends the walk normally, and the totals so far count as a good scan.
        if (type != ChunkType::Header && type != ChunkType::Element)
            break;
        if (type == ChunkType::Header)
            continue;
        const ElementChunk& e = chunk.element;
        switch (e.stream()) {
        case kStreamLocal: totals.local += e.length; break;
        case kStreamRemote: totals.remote += e.length; break;
        case kStreamContent: totals.content += e.length; break;
        case kStreamAudio: audio += e.length; break;
        default: break;
        }
        // Zero doubles as "not set yet": stamps 0, 500, 2500 give a first stamp of 500, a last of
        // 2500 and a duration of 2000 ms.
        if (totals.firstTimeStamp == 0 && e.timeStamp != 0)
            totals.firstTimeStamp = e.timeStamp;
        if (e.timeStamp > totals.lastTimeStamp)
            totals.lastTimeStamp = e.timeStamp;
    }
    // Scaled by 4 to match the audio total an info block stores, so both sources fill audioValue
    // in the same unit.
    totals.audioValue = audio * 4;
    totals.skippedBytes = walker.skippedBytes();
    totals.durationMs = totals.lastTimeStamp > totals.firstTimeStamp
        ? totals.lastTimeStamp - totals.firstTimeStamp : 0;
    return ScanOk;
}

int scanRecordingFile(const QString& fileName, ScanTotals* out)
{
    QFile file;
    if (!openRecordingFile(file, fileName))
        return ScanCannotRead;
    uint8_t tag[4];
    if (file.read(reinterpret_cast<char*>(tag), 4) != 4)
        return ScanCannotRead;
    if (!sameTag(tag, kHeaderTag))
        return ScanNotRecording;

    ScanTotals totals;
    uint8_t info[16];
    const bool fromInfo = hasInfoBlock(file, info);
    // The chunks are walked either way: damage is counted the same whatever the header holds.
    const int result = scanChunks(&file, totals);
    // Leaving here keeps both the cache and the caller's out as they were.
    if (result != ScanOk)
        return result;
    if (fromInfo) {
        // The info block's totals win, as for getRecordingInfo().
        qCDebug(lcFormat) << "info";
        // Only the four byte totals are replaced; stamps, duration and skippedBytes still come
        // from the walk.
        totals.fromInfoBlock = true;
        totals.local = be32(info);
        totals.remote = be32(info + 4);
        totals.content = be32(info + 8);
        totals.audioValue = be32(info + 12);
    }
    ScanCache& cache = scanCache();
    {
        // The cache holds a single file, so this drops the totals of the one scanned before.
        QMutexLocker lock(&cache.mutex);
        cache.fileName = cacheKey(fileName);
        cache.totals = totals;
    }
    if (out)
        *out = totals;
    return ScanOk;
}

bool lastScanTotals(const QString& fileName, ScanTotals* totals)
{
    ScanCache& cache = scanCache();
    // Resolved before locking, so that other threads do not wait on file system access.
    const QString key = cacheKey(fileName);
    QMutexLocker lock(&cache.mutex);
    if (cache.fileName != key)
        return false;
    *totals = cache.totals;
    return true;
}

quint64 lastScanSkippedBytes(const QString& fileName)
{
    ScanTotals totals;
    return lastScanTotals(fileName, &totals) ? totals.skippedBytes : 0;
}

// The caller's header is written only on success; on each false return it keeps its old content.
bool readFirstHeader(const QString& fileName, HeaderChunk& header)
{
    QFile file;
    if (!openRecordingFile(file, fileName))
        return false;
    ChunkWalker walker(&file);
    if (!walker.begin())
        return false;
    Chunk chunk;
    if (walker.next(chunk) != ChunkType::Header)
        return false;
    header = chunk.header;
    return true;
}

}  // namespace lumo

using namespace lumo;

bool getRecordingInfo(const QString& fileName, int& streamMask, RecordingInfo& info)
{
    streamMask = 0;
    info = RecordingInfo();
    QFile file;
    if (!openRecordingFile(file, fileName))
        return false;

    uint8_t times[8];
    // A failed read here is not an error: the duration stays 0 and the totals are still looked up.
    if (readBytesAt(file, kHeaderStartTimeOffset, times, 8)) {
        const uint32_t start = be32(times);
        const uint32_t end = be32(times + 4);
        info.durationSeconds = end > start ? qint64(end - start) : 0;
    }

    uint8_t totals16[16];
    if (hasInfoBlock(file, totals16)) {
        info.localBytes = be32(totals16);
        info.remoteBytes = be32(totals16 + 4);
        info.contentBytes = be32(totals16 + 8);
        info.audioValue = be32(totals16 + 12);
    } else {
        ScanCache& cache = scanCache();
        const QString key = cacheKey(fileName);
        ScanTotals totals;
        bool cached = false;
        {
            // The lock must end with this block: scanRecordingFile() below locks the same
            // non-recursive mutex and would deadlock if it were still held.
            QMutexLocker lock(&cache.mutex);
            if (cache.fileName == key) {
                totals = cache.totals;
                cached = true;
            }
        }
        // The cached totals of another file would describe the wrong recording.
        if (!cached)
            scanRecordingFile(fileName, &totals);
        // If the fresh scan failed, totals is still all zero, so the mask ends up 0 while the
        // function returns true.
        info.localBytes = qint64(totals.local);
        info.remoteBytes = qint64(totals.remote);
        info.contentBytes = qint64(totals.content);
        info.audioValue = qint64(totals.audioValue);
    }

    // The mask follows from non-zero byte totals, not from codec entries: local and content data
    // give 1 | 4 = 5. Audio has no bit, so a sound-only recording has mask 0.
    if (info.localBytes != 0) {
        streamMask |= kMaskLocal;
        qCDebug(lcFormat) << "Local";
    }
    if (info.remoteBytes != 0) {
        streamMask |= kMaskRemote;
        qCDebug(lcFormat) << "Remote";
    }
    if (info.contentBytes != 0) {
        streamMask |= kMaskContent;
        qCDebug(lcFormat) << "Content";
    }
    return true;
}
