// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingFolder.h"

#include "Paths.h"

#include <QDir>

namespace playback {

// Decides anew on each call, with no cached result, and normalises either choice with cleanPath,
// which also drops a trailing slash and resolves ".." parts.
QString recordingFolder(const QString& programFolder)
{
    if (platform::programFolderTakesUserFiles(programFolder))
        return QDir::fromNativeSeparators(QDir::cleanPath(programFolder));
    const QString movies = QDir::fromNativeSeparators(QDir::cleanPath(platform::moviesLocation()));
    QDir().mkpath(movies);
    return movies;
}

}  // namespace playback
