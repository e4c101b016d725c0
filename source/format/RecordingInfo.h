// SPDX-License-Identifier: GPL-3.0-or-later
// What a recording holds: stream mask, per-stream byte totals and duration, from its info
// block or from a scan of its chunks.
#pragma once

#include "ChunkWalker.h"

#include <QString>
#include <QFile>
#include <QtGlobal>

struct RecordingInfo {
    qint64 localBytes = 0;
    qint64 remoteBytes = 0;
    qint64 contentBytes = 0;
    qint64 audioValue = 0;       // four times the audio payload bytes
    qint64 durationSeconds = 0;  // end time minus start time of the first header
};

// Zeroes both outputs, then fills them from the file. Without an info block the totals come
// from the last scan of the same file, or from a fresh scan. False when the file cannot be
// opened for reading.
bool getRecordingInfo(const QString& fileName, int& streamMask, RecordingInfo& info);

namespace lumo {

enum ScanResult {
    ScanOk = 0,
    ScanCannotRead = 1,    // missing, cannot be opened, or a read failed
    ScanNotRecording = 2,  // does not start with "AVI0"
};

struct ScanTotals {
    quint64 local = 0;
    quint64 remote = 0;
    quint64 content = 0;
    quint64 audioValue = 0;       // audio payload bytes x 4
    uint32_t firstTimeStamp = 0;  // first non-zero element stamp
    uint32_t lastTimeStamp = 0;   // largest element stamp
    uint32_t durationMs = 0;
    quint64 skippedBytes = 0;     // damaged bytes passed over to go on reading
    bool fromInfoBlock = false;
};

// The scan behind the playback manager's scanRecording(): every chunk is walked (chunk heads
// only) and the totals are kept for getRecordingInfo(); with an info block (debug line
// "info") its totals replace the walked ones, and the damage counted is kept all the same.
int scanRecordingFile(const QString& fileName, ScanTotals* totals = nullptr);

// The totals of the last scan of fileName in this process; false when it was not scanned.
bool lastScanTotals(const QString& fileName, ScanTotals* totals);
// Damaged bytes the last scan of fileName in this process passed over; 0 when it was not
// scanned.
quint64 lastScanSkippedBytes(const QString& fileName);

// Walks the chunks of an open device and adds up the element totals. Returns ScanOk, or
// ScanCannotRead when a read fails.
int scanChunks(QIODevice* device, ScanTotals& totals);

// Whether the open file has an info block; totals16, when given, receives its 16 bytes of
// totals. Moves the file's position.
bool hasInfoBlock(QFile& file, uint8_t* totals16 = nullptr);

// The first header chunk (start, end, indexOffset, codecs). False when the file cannot be
// read or is not a recording.
bool readFirstHeader(const QString& fileName, HeaderChunk& header);

}  // namespace lumo
