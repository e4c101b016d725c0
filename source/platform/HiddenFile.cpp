// SPDX-License-Identifier: GPL-3.0-or-later
#include "HiddenFile.h"

namespace platform {

bool openHiddenFile(QFile &file, QIODevice::OpenMode mode)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // An existing file loses what others may do before anything is written to it.
    const QFileDevice::Permissions others = ~(ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser);
    if (file.exists() && (file.permissions() & others) && !file.setPermissions(ownerOnly))
        return false;
    return file.open(mode, ownerOnly);
}

}  // namespace platform
