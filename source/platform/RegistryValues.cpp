// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegistryValues.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace platform {

namespace {

// Copies a flat set of named settings into a map, from the native store on Windows and from an INI
// file elsewhere. childKeys() lists only top-level keys, so grouped ones are left out.
QVariantMap childValues(QSettings &settings)
{
    QVariantMap values;
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    return values;
}

}  // namespace

QVariantMap readRegistryValues(const QString &regAppPath, const QString &exePath)
{
    if (regAppPath.isEmpty())
        return QVariantMap();
#ifdef Q_OS_WIN
    Q_UNUSED(exePath);
    QSettings settings(regAppPath, QSettings::NativeFormat);
    return childValues(settings);
#else
    // An absolute regAppPath makes QFileInfo ignore exePath; a relative one is resolved against
    // it.
    const QFileInfo file(QDir(exePath), regAppPath);
    if (!file.isFile() || !file.isReadable())
        return QVariantMap();
    QSettings settings(file.absoluteFilePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return QVariantMap();
    return childValues(settings);
#endif
}

}  // namespace platform
