// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over block: a second instance leaves its file argument in the first instance's
// segment as a Qt data-stream string (big-endian byte length, 0xFFFFFFFF for null, then
// UTF-16BE). Only the first 200 bytes are kept: a path longer than 98 code units is written
// to a file of its own in the user's private lock folder, and the block names that file
// behind a U+0001 mark, which no path starts with. A second start without a file leaves a
// request to bring the running window to the front the same way. The receiver turns
// backslashes into "/".
#pragma once

#include <QByteArray>
#include <QString>

class SingleInstance;

constexpr const char kHandOverSegmentKey[] = "SMForZidadarero";
constexpr int kHandOverSize = 200;

QByteArray serialiseHandOverPath(const QString &path);
// An empty string when the block holds none or a cut one.
QString deserialiseHandOverPath(const QByteArray &block);

// Second instance: stores path in the segment (a long one by way of a file). False when the
// segment or the file is not usable.
bool handOverPath(SingleInstance &segment, const QString &path);
// Second instance without a file: asks the running one to come to the front.
bool handOverRaiseRequest(SingleInstance &segment);

struct HandedOver
{
    QString path;        // empty when none
    bool raise = false;  // a second start without a file
};
// First instance: reads the block, zero-fills the segment, returns what it held; a path
// passed by file is read and the file removed.
HandedOver takeHandOver(SingleInstance &segment);
// The path alone (may be empty).
QString takeHandedOverPath(SingleInstance &segment);
