// SPDX-License-Identifier: GPL-3.0-or-later
// The files a conversion left in a folder, hidden ones too, by name, without the recordings.
#pragma once

#include <QDir>
#include <QStringList>

inline QStringList outputsIn(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeIf([](const QString &name) { return name.endsWith(QLatin1String(".lumo")); });
    return files;
}
