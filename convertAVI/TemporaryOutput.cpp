/*
 * Keeps an output under a hidden temporary name, locked with flock, until commit() renames it or
 * remove() deletes it. An open m_fd means that the object owns the file; release() closes it,
 * which also drops the lock, so a crashed process leaves an unlocked file behind. create() first
 * clears such files from the folder through removeLeftovers(), which tells them apart by name,
 * lock, size and age.
 */
#include "TemporaryOutput.h"

#include "ConvertLog.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The pattern in removeLeftovers() spells this suffix out again; change both together.
const QString kSuffix = QStringLiteral(".part");
constexpr int kRandomLength = 6;
// A file is made before it is locked: an empty, new file may be one whose maker has not
// locked it yet.
constexpr qint64 kUnlockedGraceSeconds = 10;

// "/v/rec_A.mp4" gives "/v/.rec_A.mp4.XXXXXX.part"; staying in the same folder lets commit()
// rename instead of copying.
QString templateFor(const QString& finalName)
{
    const QFileInfo info(finalName);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
        + QString(kRandomLength, QLatin1Char('X')) + kSuffix;
}

}  // namespace

TemporaryOutput::~TemporaryOutput()
{
    release();
}

bool TemporaryOutput::create(const QString& finalName)
{
    release();
    removeLeftovers(QFileInfo(finalName).absolutePath());
    QByteArray name = QFile::encodeName(templateFor(finalName));
    // Replaces the X's in `name` itself; the suffix length tells it where they end.
    const int fd = ::mkostemps(name.data(), int(kSuffix.size()), O_CLOEXEC);
    if (fd < 0)
        return false;
    // Another run's removeLeftovers() may hold the lock for a moment; create() then fails rather
    // than wait.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        ::unlink(name.constData());
        return false;
    }
    m_fd = fd;
    m_strName = QFile::decodeName(name);
    return true;
}

bool TemporaryOutput::commit(const QString& finalName)
{
    if (m_fd < 0)
        return false;
    // mkostemps creates the file readable and writable by its owner alone.
    QFile::setPermissions(m_strName, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                         | QFileDevice::ReadOther);
    const bool renamed
        = std::rename(QFile::encodeName(m_strName).constData(), QFile::encodeName(finalName).constData()) == 0;
    if (!renamed)
        ::unlink(QFile::encodeName(m_strName).constData());
    release();
    return renamed;
}

void TemporaryOutput::remove()
{
    // After commit() m_fd is -1, so a later remove() deletes nothing.
    if (m_fd >= 0)
        ::unlink(QFile::encodeName(m_strName).constData());
    release();
}

void TemporaryOutput::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

int TemporaryOutput::removeLeftovers(const QString& folder)
{
    static const QRegularExpression ours(QStringLiteral("^\\..+\\.[A-Za-z0-9]{%1}\\.part$").arg(kRandomLength));
    const QDir dir(folder);
    int removed = 0;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!ours.match(info.fileName()).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(info.absoluteFilePath());
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // Held by a run that is writing it: not ours to touch.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // An empty file changed 3 seconds ago stays, one changed 11 seconds ago goes; one with
            // content goes at any age.
            const bool settled = info.size() > 0 || now - info.lastModified().toSecsSinceEpoch() > kUnlockedGraceSeconds;
            if (settled && ::unlink(path.constData()) == 0) {
                ++removed;
                qCDebug(lcConvert) << "TemporaryOutput" << "removed the leftover of a dead run:" << info.fileName();
            }
        }
        ::close(fd);
    }
    return removed;
}
