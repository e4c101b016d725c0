// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include "PlatformLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

#include <cstring>

#ifndef Q_OS_WIN
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

SingleInstance::SingleInstance(const QString &baseKey, qsizetype size)
    : m_strKey(userScopedKey(baseKey)),
      m_strLockPath(lockFilePathFor(baseKey)),
      m_nSize(size),
      m_segment(m_strKey)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::userScopedKey(const QString &baseKey)
{
    // Checks that run the real program beside a user's own (or beside each other) name a
    // scope of their own; nothing else sets it.
    QString scope = qEnvironmentVariable("ZD_INSTANCE_SCOPE");
    scope.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
#ifdef Q_OS_WIN
    return baseKey + scope;  // named objects already live in the logon session
#else
    return baseKey + QString::number(getuid()) + scope;
#endif
}

QString SingleInstance::lockFilePathFor(const QString &baseKey)
{
#ifdef Q_OS_WIN
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
#else
    // Every start of one user must meet the same lock, however it was started (su, ssh, a
    // launcher without XDG_RUNTIME_DIR or with another TMPDIR): the folder is named after the
    // user id only, never after the environment.
    const QString dir = QStringLiteral("/tmp/zidadarero-%1").arg(getuid());
    if (!ensurePrivateFolder(dir))
        return QString();
#endif
    return dir + QLatin1Char('/') + userScopedKey(baseKey) + QStringLiteral(".lock");
}

#ifndef Q_OS_WIN
bool SingleInstance::ensurePrivateFolder(const QString &dir)
{
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // Only a folder of this user that nobody else can write in holds the lock safely; a lock
    // file that cannot be made there leaves the decision to the segment alone.
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}
#endif

SingleInstance::Role SingleInstance::settle()
{
    if (m_nRole != NotSettled)
        return m_nRole;

    bool locked = false;
    QLockFile::LockError lockError = QLockFile::PermissionError;  // no safe folder for it
    if (!m_strLockPath.isEmpty()) {
        m_pLock = std::make_unique<QLockFile>(m_strLockPath);
        // Only a dead owner makes the lock stale, never its age.
        m_pLock->setStaleLockTime(0);
        locked = m_pLock->tryLock(0);
        lockError = m_pLock->error();
        if (!locked)
            m_pLock.reset();
    }

    if (locked || lockError != QLockFile::LockFailedError) {
        // With the lock, an existing segment was left by an instance that died. Without a
        // usable lock file the segment alone decides, as it does on Windows.
        if (createSegment()) {
            m_nRole = FirstInstance;
            return m_nRole;
        }
        if (m_segment.error() != QSharedMemory::AlreadyExists) {
            qCDebug(lcPlatform) << "Unable to create shared memory segment:" << m_segment.errorString();
            m_nRole = FirstInstance;  // runs on, without hand-over
            return m_nRole;
        }
        if (locked) {
            if (m_segment.attach()) {
                m_segment.detach();  // the last detach removes the leftover
                if (createSegment()) {
                    m_nRole = FirstInstance;
                    return m_nRole;
                }
            }
            // Still attached by a live process that runs without this lock: that one is the
            // first instance, and its segment is not touched.
            m_pLock.reset();
        }
    }

    m_nRole = m_segment.attach(QSharedMemory::ReadWrite) ? SecondInstance : AttachFailed;
    return m_nRole;
}

bool SingleInstance::createSegment()
{
    if (!m_segment.create(m_nSize, QSharedMemory::ReadWrite))
        return false;
    clearSegment();
    return true;
}

bool SingleInstance::clearSegment()
{
    if (!m_segment.lock())
        return false;
    std::memset(m_segment.data(), 0, static_cast<size_t>(m_segment.size()));
    m_segment.unlock();
    return true;
}

bool SingleInstance::write(const QByteArray &data)
{
    if (!m_segment.isAttached() || !m_segment.lock())
        return false;
    const qsizetype n = qMin(m_segment.size(), data.size());
    std::memcpy(m_segment.data(), data.constData(), static_cast<size_t>(n));
    m_segment.unlock();
    return true;
}

QByteArray SingleInstance::take()
{
    if (!m_segment.isAttached() || !m_segment.lock())
        return QByteArray();
    QByteArray block(static_cast<const char *>(m_segment.constData()), m_segment.size());
    std::memset(m_segment.data(), 0, static_cast<size_t>(m_segment.size()));
    m_segment.unlock();
    return block;
}
