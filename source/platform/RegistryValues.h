// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's values. On Windows they live in the registry key named by
// "BRAND/REG_APP_PATH". Here that value names an INI file, absolute or relative to the
// program folder, whose top-level keys are the values.
#pragma once

#include <QString>
#include <QVariantMap>

namespace platform {

// The values under regAppPath; empty when regAppPath names nothing readable.
QVariantMap readRegistryValues(const QString &regAppPath, const QString &exePath);

}  // namespace platform
