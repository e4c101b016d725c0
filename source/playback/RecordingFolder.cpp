#include "RecordingFolder.h"

#include "Paths.h"

#include <QDir>
#include <QTemporaryFile>

namespace playback {

namespace {

// A real attempt: permissions alone do not tell (read-only mounts, the superuser).
bool canCreateFilesIn(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.zd-write-XXXXXX"));
    return probe.open();
}

}  // namespace

QString recordingFolder(const QString& programFolder)
{
    if (canCreateFilesIn(programFolder))
        return QDir::fromNativeSeparators(QDir::cleanPath(programFolder));
    const QString movies = QDir::fromNativeSeparators(QDir::cleanPath(platform::moviesLocation()));
    QDir().mkpath(movies);
    return movies;
}

}  // namespace playback
