/*
 * Opens a file owner-only; an existing one is narrowed first, since open applies permissions only
 * when creating.
 */
#include "HiddenFile.h"

namespace platform {

bool openHiddenFile(QFile &file, QIODevice::OpenMode mode)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (file.exists() && !file.setPermissions(ownerOnly))
        return false;
    return file.open(mode, ownerOnly);
}

}  // namespace platform
