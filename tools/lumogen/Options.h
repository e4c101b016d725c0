// SPDX-License-Identifier: GPL-3.0-or-later
// What the generator is asked to write, parsed from the command line.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// One video stream (local, remote or content).
struct VideoSpec {
    bool enabled = false;
    QString codecName;        // "h261", "h263" or "h264"
    uint16_t codecId = 0;     // identifier written in codec entries
    int width = 0;
    int height = 0;
    double fps = 25.0;
    uint8_t y = 0, u = 128, v = 128;  // background colour
    QString colorName;
    bool pattern = false;     // moving bar over the background
    bool counter = false;     // picture number drawn as a row of blocks
    int noise = 0;            // amplitude of fresh luma noise in every picture (0: none)
    int emptyEvery = 0;       // >0: an extra zero-size element after every n-th picture
    int quality = 0;          // 0: codec default; else quantiser / crf
};

// A codec switch of one stream at a given header chunk (0 = first header).
struct CodecChange {
    int stream = 0;
    int header = 0;
    VideoSpec spec;           // enabled == false closes the stream (identifier 0)
};

// Elements of any type and sub-stream byte, e.g. type 0 with byte 15 = 2, that belong to no
// stream of the recording.
struct ExtraElements {
    uint8_t type = 0;
    uint8_t subStream = 2;
    int periodMs = 1000;      // one at every multiple of the period after the start
    int bytes = 16;
};

struct Damage {
    enum Kind { Truncate, BadTag, HugeLength, Garbage, GarbagePayload, Stamp };
    Kind kind = Truncate;
    double fraction = -1;     // Truncate/Garbage offset: fraction of the file if >= 0
    qint64 bytes = 0;         // Truncate: byte count; Garbage: offset
    qint64 length = 0;        // Garbage: region length
    int element = 0;          // BadTag/HugeLength/Stamp: media element number (0-based)
    qint64 delta = 0;         // Stamp: added to the time stamp, modulo 2^32
    int stream = 0;           // GarbagePayload: stream number
    int every = 1;            // GarbagePayload: every n-th element of the stream
};

struct Options {
    QString outPath;
    int durationMs = 5000;
    VideoSpec video[3];       // by stream number: local, remote, content
    bool audio = false;
    int audioElementBytes = 160;
    int toneHz = 1000;
    int headerPeriodMs = 2000;
    uint32_t startTime = 1700000000;
    bool endTimeSet = false;
    uint32_t endTime = 0;
    uint32_t base = 5000;
    bool info = true;
    enum IndexMode { IndexCorrect, IndexZero, IndexBeyond, IndexMinus, IndexValue };
    IndexMode indexMode = IndexCorrect;
    quint64 indexValue = 0;
    qint64 trailingBytes = 0;
    QVector<CodecChange> changes;
    QVector<ExtraElements> extras;
    int videoSkewMs = 0;      // video elements are written this much later than their time
    QVector<Damage> damages;
    uint32_t seed = 1;
    bool quiet = false;
};

// Parsers return false and set *error on bad input.
bool parseVideoSpec(const QString &text, int stream, VideoSpec *spec, QString *error);
bool parseCodecChange(const QString &text, CodecChange *change, QString *error);
bool parseExtraElements(const QString &text, ExtraElements *extra, QString *error);
bool parseDamage(const QString &text, Damage *damage, QString *error);
bool parseIndexOffset(const QString &text, Options *options, QString *error);
QString streamName(int stream);
QString colorTable();
