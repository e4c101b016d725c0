// SPDX-License-Identifier: GPL-3.0-or-later
// One instance per user session. A named segment of the system is machine-wide here and
// outlives a crashed owner, so the key carries the user id and the first instance also holds
// a lock file in a folder of the user that no environment variable moves. Whoever gets the
// lock is the first instance; a segment that still exists then is a leftover and is made
// afresh.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QSharedMemory>
#include <QString>

#include <memory>

class SingleInstance
{
public:
    enum Role {
        NotSettled,
        FirstInstance,
        SecondInstance,    // attached to the first instance's segment
        AttachFailed,      // another instance runs, but its segment cannot be attached
    };

    // baseKey such as "SMForZidadarero"; size of the segment in bytes.
    SingleInstance(const QString &baseKey, qsizetype size);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Settles the role once; later calls return the same role.
    Role settle();
    Role role() const { return m_nRole; }
    bool isAttached() const { return m_segment.isAttached(); }

    // Under the segment's lock: copies min(segment size, data size) bytes to its start.
    bool write(const QByteArray &data);
    // Under the segment's lock: returns the whole segment and zero-fills it.
    QByteArray take();

    QString segmentKey() const { return m_strKey; }
    QString lockFilePath() const { return m_strLockPath; }

    // baseKey with the user id, and the scope named by ZD_INSTANCE_SCOPE when set (letters and
    // digits only; for test runs of the real program).
    static QString userScopedKey(const QString &baseKey);
    static QString lockFilePathFor(const QString &baseKey);

private:
#ifndef Q_OS_WIN
    // Makes dir (mode 0700) if missing; false when it is not a private folder of this user.
    static bool ensurePrivateFolder(const QString &dir);
#endif
    bool createSegment();
    bool clearSegment();

    QString m_strKey;
    QString m_strLockPath;
    qsizetype m_nSize;
    QSharedMemory m_segment;
    std::unique_ptr<QLockFile> m_pLock;
    Role m_nRole = NotSettled;
};
