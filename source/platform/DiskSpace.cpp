/*
 * Asks Qt's storage information for the free bytes of the volume behind a path, leaving freeBytes
 * untouched on failure.
 */
#include "DiskSpace.h"

#include <QStorageInfo>

namespace platform {

bool volumeFreeBytes(const QString &path, quint64 &freeBytes)
{
    const QStorageInfo info(path);
    if (!info.isValid() || !info.isReady())
        return false;
    const qint64 bytes = info.bytesFree();
    if (bytes < 0)
        return false;
    freeBytes = static_cast<quint64>(bytes);
    return true;
}

}  // namespace platform
