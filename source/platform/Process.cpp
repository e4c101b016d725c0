/*
 * Kills processes by image name on systems with a /proc tree; on Windows the call does nothing.
 * The numeric entries of /proc are walked, the image name of each is taken from its exe link or
 * else its comm file, and a comparison without case or .exe decides whether SIGKILL is sent.
 */
#include "Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        // Linux adds this ending to the link once the executable has been removed or replaced;
        // left on, the name would not match.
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

void killProcessByName(const QString &name)
{
#ifdef Q_OS_WIN
    Q_UNUSED(name);
#else
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const pid_t self = getpid();
    for (const QString &entry : entries) {
        bool isPid = false;
        const qlonglong pid = entry.toLongLong(&isPid);
        // Directories such as /proc/sys are not processes.
        if (!isPid || pid <= 0 || pid == self)
            continue;
        const QString image = platform::imageNameOf(proc.filePath(entry));
        if (platform::imageNameMatches(image, name))
            ::kill(static_cast<pid_t>(pid), SIGKILL);  // failures are skipped
    }
#endif
}
