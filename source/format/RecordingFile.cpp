// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingFile.h"

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumo {

bool openRecordingFile(QFile& file, const QString& name)
{
    file.close();
    file.setFileName(name);
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return false;
#ifdef Q_OS_WIN
    return file.open(QIODevice::ReadOnly);
#else
    // The name may have been replaced by a pipe since it was looked at: opened without
    // blocking, and what was opened is the one checked.
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#endif
}

}  // namespace lumo
