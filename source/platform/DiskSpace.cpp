// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiskSpace.h"

#include <QFile>

#include <sys/statvfs.h>

namespace platform {

// Asks the file system itself rather than the mount table, which does not match the file
// system inside a container or a changed root.
bool volumeFreeBytes(const QString &path, quint64 &freeBytes)
{
    struct statvfs fs;
    if (statvfs(QFile::encodeName(path).constData(), &fs) != 0)
        return false;
    freeBytes = quint64(fs.f_bfree) * quint64(fs.f_frsize);
    return true;
}

}  // namespace platform
