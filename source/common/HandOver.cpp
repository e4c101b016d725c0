// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandOver.h"

#include "CommonLog.h"
#include "SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QtDebug>

namespace {
// The string format has not changed since Qt 4; pinned so the block never depends on Qt.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_4_0;

const QChar kMark(0x0001);
const QString kFileRef = QStringLiteral("file:");
const QString kRaise = QStringLiteral("raise");
const QString kFilePrefix = QStringLiteral("handover-");
// Far more than any path a file manager hands over.
const qint64 kMaxPathBytes = 64 * 1024;

// The user's private folder of the segment's lock file (made 0700, checked to be the user's);
// empty when there is none.
QString privateFolder(const SingleInstance &segment)
{
    const QString lock = segment.lockFilePath();
    return lock.isEmpty() ? QString() : QFileInfo(lock).absolutePath();
}

bool writeMarked(SingleInstance &segment, const QString &text)
{
    return segment.write(serialiseHandOverPath(kMark + text));
}

// The path a hand-over file holds; the file goes. Only a plain file of the private folder
// with a name as handOverPath makes them is read.
QString readPathFile(const SingleInstance &segment, const QString &name)
{
    static const QRegularExpression valid(QStringLiteral("^handover-[A-Za-z0-9]+$"));
    const QString folder = privateFolder(segment);
    if (folder.isEmpty() || !valid.match(name).hasMatch())
        return QString();
    const QString path = folder + QLatin1Char('/') + name;
    const QFileInfo info(path);
    QString received;
    if (info.isFile() && !info.isSymLink() && info.size() <= kMaxPathBytes) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            received = QString::fromUtf8(file.read(kMaxPathBytes));
    }
    QFile::remove(path);
    return received;
}
}  // namespace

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
    const QByteArray block = serialiseHandOverPath(path);
    if (block.size() <= kHandOverSize) {
        if (!segment.write(block))
            return false;
        qCDebug(lcCommon, "memcpy to shared memory");
        return true;
    }
    // Too long for the block: the block names a file that holds it.
    const QString folder = privateFolder(segment);
    if (folder.isEmpty())
        return false;
    QTemporaryFile file(folder + QLatin1Char('/') + kFilePrefix + QStringLiteral("XXXXXX"));
    const QByteArray bytes = path.toUtf8();
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    const QString name = QFileInfo(file.fileName()).fileName();
    if (!writeMarked(segment, kFileRef + name))
        return false;
    file.setAutoRemove(false);  // the running instance removes it once read
    qCDebug(lcCommon, "path handed over by file");
    return true;
}

bool handOverRaiseRequest(SingleInstance &segment)
{
    return writeMarked(segment, kRaise);
}

HandedOver takeHandOver(SingleInstance &segment)
{
    HandedOver got;
    const QString text = deserialiseHandOverPath(segment.take());
    if (!text.startsWith(kMark)) {
        got.path = text;
        return got;
    }
    const QString request = text.mid(1);
    if (request == kRaise)
        got.raise = true;
    else if (request.startsWith(kFileRef))
        got.path = readPathFile(segment, request.mid(kFileRef.size()));
    return got;
}

QString takeHandedOverPath(SingleInstance &segment)
{
    return takeHandOver(segment).path;
}
