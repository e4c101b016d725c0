// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>

namespace platform {

// Opens a file that other users must not see. Windows marks such files hidden; here there
// is nothing to mark, and the file is made readable and writable by its owner only (from
// its creation on, so nothing written ever lies open).
bool openHiddenFile(QFile &file, QIODevice::OpenMode mode);

}  // namespace platform
