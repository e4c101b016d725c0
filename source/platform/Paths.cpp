// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paths.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

// Looks up the standard per-user folders through Qt and finds out by experiment whether a folder
// takes new files.
QString dataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString picturesLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString moviesLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}

bool canCreateFilesIn(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // The X characters become a unique name, so no existing file is touched, and the probe is
    // removed again when it goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.zd-write-XXXXXX"));
    return probe.open();
}

bool programFolderTakesUserFiles(const QString &programFolder)
{
    // The marker is tested first, so an installed folder does not even get the probe file.
    return !QFileInfo::exists(programFolder + QLatin1Char('/') + QLatin1String(kInstalledMarker))
        && canCreateFilesIn(programFolder);
}

}  // namespace platform
