// The hand-over block: a second instance leaves its file argument in the first instance's
// segment as a Qt data-stream string (big-endian byte length, 0xFFFFFFFF for null, then
// UTF-16BE). Only the first 200 bytes are kept, so a path longer than 98 code units does not
// arrive. The receiver turns backslashes into "/".
#pragma once

#include <QByteArray>
#include <QString>

class SingleInstance;

constexpr const char kHandOverSegmentKey[] = "SMForZidadarero";
constexpr int kHandOverSize = 200;

QByteArray serialiseHandOverPath(const QString &path);
// An empty string when the block holds none or a cut one.
QString deserialiseHandOverPath(const QByteArray &block);

// Second instance: stores path in the segment. False when the segment is not usable.
bool handOverPath(SingleInstance &segment, const QString &path);
// First instance: reads the block, zero-fills the segment, returns the path (may be empty).
QString takeHandedOverPath(SingleInstance &segment);
