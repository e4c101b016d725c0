// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryOutput.h"

#include "ConvertLog.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Only files with our prefix, our mark and our owner are ever taken for leftovers of ours: a
// browser's ".video.mkv.a1B2c3.part" in the same folder is not.
const QString kPrefix = QStringLiteral(".zd-");
const QString kSuffix = QStringLiteral(".part");
constexpr char kMarkAttribute[] = "user.zidadarero.output";
constexpr char kMarkValue[] = "unfinished";
constexpr int kRandomLength = 6;
constexpr int kNameAttempts = 100;
// A file is made before it is locked: an empty, new file may be one whose maker has not
// locked it yet.
constexpr qint64 kUnlockedGraceSeconds = 10;

QString randomPart()
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < kRandomLength; ++i)
        part += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(int(sizeof kAlphabet - 1))]);
    return part;
}

bool hasOurMark(int fd)
{
    char value[sizeof kMarkValue];
    const ssize_t n = ::fgetxattr(fd, kMarkAttribute, value, sizeof value);
    return n == ssize_t(sizeof kMarkValue - 1) && std::memcmp(value, kMarkValue, size_t(n)) == 0;
}

}  // namespace

TemporaryOutput::~TemporaryOutput()
{
    release();
}

bool TemporaryOutput::create(const QString& finalName)
{
    release();
    const QFileInfo info(finalName);
    removeLeftovers(info.absolutePath());
    // Made with the mode the umask gives, as the final file keeps it.
    int fd = -1;
    QByteArray name;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        name = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + kPrefix + info.fileName() + QLatin1Char('.')
                                 + randomPart() + kSuffix);
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        ::unlink(name.constData());
        return false;
    }
    // Without the mark (a file system without user attributes) the file is only never swept.
    if (::fsetxattr(fd, kMarkAttribute, kMarkValue, sizeof kMarkValue - 1, 0) != 0)
        qCDebug(lcConvert) << "TemporaryOutput" << "no mark on" << QFile::decodeName(name) << std::strerror(errno);
    m_fd = fd;
    m_strName = QFile::decodeName(name);
    return true;
}

bool TemporaryOutput::commit(const QString& finalName)
{
    if (m_fd < 0)
        return false;
    // The finished file is an ordinary one: it keeps no mark of an unfinished output.
    ::fremovexattr(m_fd, kMarkAttribute);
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
    static const QRegularExpression ours(
        QStringLiteral("^%1.+\\.[A-Za-z0-9]{%2}\\.part$").arg(QRegularExpression::escape(kPrefix)).arg(kRandomLength));
    const QDir dir(folder);
    int removed = 0;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!ours.match(info.fileName()).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(info.absoluteFilePath());
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        const bool mine = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid()
            && hasOurMark(fd);
        // Held by a run that is writing it: not ours to touch.
        if (mine && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            const bool settled = opened.st_size > 0 || now - qint64(opened.st_mtime) > kUnlockedGraceSeconds;
            // Still the file that was looked at, not one put in its place since.
            const bool same = ::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev
                && named.st_ino == opened.st_ino;
            if (settled && same && ::unlink(path.constData()) == 0) {
                ++removed;
                qCDebug(lcConvert) << "TemporaryOutput" << "removed the leftover of a dead run:" << info.fileName();
            }
        }
        ::close(fd);
    }
    return removed;
}
