/*
 * Turns a path into a data-stream block and back, and moves it through the shared segment from a
 * second instance to the first.
 */
#include "HandOver.h"

#include "CommonLog.h"
#include "SingleInstance.h"

#include <QDataStream>
#include <QIODevice>
#include <QtDebug>

namespace {
// The string format has not changed since Qt 4; pinned so the block never depends on Qt.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_4_0;
}

QByteArray serialiseHandOverPath(const QString &path)
{
    QByteArray buffer;
    QDataStream out(&buffer, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    // Writes a 4-byte length and 2 bytes per code unit: 98 units take 4 + 196 = 200 bytes, just
    // filling the segment.
    out << path;
    return buffer;
}

QString deserialiseHandOverPath(const QByteArray &block)
{
    QDataStream in(block);
    in.setVersion(kStreamVersion);
    QString path;
    in >> path;
    // A cut block promises more bytes than follow, so the status is no longer Ok and the part read
    // is discarded. A zero-filled block reads as length 0, an empty path.
    if (in.status() != QDataStream::Ok)
        return QString();
    return path;
}

bool handOverPath(SingleInstance &segment, const QString &path)
{
    if (!segment.write(serialiseHandOverPath(path)))
        return false;
    qCDebug(lcCommon, "memcpy to shared memory");
    return true;
}

QString takeHandedOverPath(SingleInstance &segment)
{
    return deserialiseHandOverPath(segment.take());
}
