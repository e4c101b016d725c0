// SPDX-License-Identifier: GPL-3.0-or-later
#include "Process.h"

#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>

#ifndef Q_OS_WIN
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

QString withoutExe(const QString &name)
{
    static const QString exe = QStringLiteral(".exe");
    if (name.endsWith(exe, Qt::CaseInsensitive))
        return name.left(name.size() - exe.size());
    return name;
}

#ifndef Q_OS_WIN
// The file name of the process's executable; the kernel's short name when the link cannot
// be read (processes of other users, which cannot be signalled anyway).
QString imageNameOf(const QString &procDir)
{
    QString target = QFile::symLinkTarget(procDir + QStringLiteral("/exe"));
    if (!target.isEmpty()) {
        static const QString deleted = QStringLiteral(" (deleted)");
        if (target.endsWith(deleted))
            target.chop(deleted.size());
        return QFileInfo(target).fileName();
    }
    QFile comm(procDir + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

// The real user id from /proc/PID/status; -1 when it cannot be read (the process ended).
qlonglong realUserOf(const QString &procDir)
{
    QFile status(procDir + QStringLiteral("/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Read whole: files under /proc report a size of 0, so atEnd() is no guide.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("Uid:")) {
            const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
            bool ok = false;
            const qlonglong uid = fields.value(0).toLongLong(&ok);
            return ok ? uid : -1;
        }
    }
    return -1;
}

// Processes named by the lock files of this user's segments whose key begins with holderKey;
// a lock whose owner died names nobody.
QSet<qlonglong> livingHolders(const QString &holderKey)
{
    QSet<qlonglong> holders;
    const QString lockPath = SingleInstance::lockFilePathFor(holderKey);
    if (holderKey.isEmpty() || lockPath.isEmpty())
        return holders;
    const QDir dir = QFileInfo(lockPath).absoluteDir();
    const QStringList locks = dir.entryList({holderKey + QStringLiteral("*.lock")}, QDir::Files);
    for (const QString &name : locks) {
        QLockFile lock(dir.filePath(name));
        qint64 pid = 0;
        QString host;
        QString app;
        if (lock.getLockInfo(&pid, &host, &app) && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0)
            holders.insert(pid);
    }
    return holders;
}
#endif

}  // namespace

bool imageNameMatches(const QString &imageName, const QString &name)
{
    // An image name that could not be read is empty and must match nothing, even when the caller's
    // name is empty too.
    const QString a = withoutExe(imageName);
    return !a.isEmpty() && a.compare(withoutExe(name), Qt::CaseInsensitive) == 0;
}

}  // namespace platform

void killLeftoverProcesses(const QString &name, const QString &holderKey)
{
#ifdef Q_OS_WIN
    Q_UNUSED(name);
    Q_UNUSED(holderKey);
#else
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const pid_t self = getpid();
    const qlonglong user = getuid();
    const QSet<qlonglong> holders = platform::livingHolders(holderKey);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qlonglong pid = entry.toLongLong(&isPid);
        if (!isPid || pid <= 0 || pid == self || holders.contains(pid))
            continue;
        const QString dir = proc.filePath(entry);
        // Even root ends only its own leftovers: other users' conversions are theirs. The
        // name first: it rules out nearly every process with one small read.
        if (!platform::imageNameMatches(platform::imageNameOf(dir), name) || platform::realUserOf(dir) != user)
            continue;
        ::kill(static_cast<pid_t>(pid), SIGKILL);  // failures are skipped
    }
#endif
}
