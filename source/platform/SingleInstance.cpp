#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>
#include <QtDebug>

#include <cstring>

#ifndef Q_OS_WIN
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
#ifdef Q_OS_WIN
    return baseKey;  // named objects already live in the logon session
#else
    return baseKey + QString::number(getuid());
#endif
}

QString SingleInstance::lockFilePathFor(const QString &baseKey)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    return dir + QLatin1Char('/') + userScopedKey(baseKey) + QStringLiteral(".lock");
}

SingleInstance::Role SingleInstance::settle()
{
    if (m_nRole != NotSettled)
        return m_nRole;

    m_pLock = std::make_unique<QLockFile>(m_strLockPath);
    // Only a dead owner makes the lock stale, never its age.
    m_pLock->setStaleLockTime(0);
    const bool locked = m_pLock->tryLock(0);
    const QLockFile::LockError lockError = m_pLock->error();
    if (!locked)
        m_pLock.reset();

    if (locked || lockError != QLockFile::LockFailedError) {
        // With the lock, an existing segment was left by an instance that died. Without a
        // usable lock file the segment alone decides, as it does on Windows.
        if (createSegment()) {
            m_nRole = FirstInstance;
            return m_nRole;
        }
        if (m_segment.error() != QSharedMemory::AlreadyExists) {
            qDebug() << "Unable to create shared memory segment:" << m_segment.errorString();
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
            // Still held by some other process: use it as it is.
            if (m_segment.isAttached() || m_segment.attach())
                clearSegment();
            m_nRole = FirstInstance;
            return m_nRole;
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
