// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// Total free bytes of the volume holding path (also those reserved for the superuser).
// False when the volume cannot be queried.
bool volumeFreeBytes(const QString &path, quint64 &freeBytes);

}  // namespace platform
