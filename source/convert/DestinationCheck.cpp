// SPDX-License-Identifier: GPL-3.0-or-later
#include "DestinationCheck.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Turns the state of a destination folder into a translated sentence for the user, with an empty
// string for no objection. problemBefore() tests in order from existence to free space, so the
// first cause found is the one named; problemAfter() repeats the existence, type and write tests
// to explain a failed run.
QString shown(const QString &folder)
{
    return QDir::toNativeSeparators(folder);
}

}  // namespace

QString DestinationCheck::problemBefore(const QString &folder, quint64 neededMiB, const FreeSpaceQuery &freeSpace)
{
    if (folder.isEmpty())
        return tr("Choose a destination folder for the converted files.");
    const QFileInfo info(folder);
    if (!info.exists())
        return tr("The destination folder %1 does not exist. Choose another folder or create it.").arg(shown(folder));
    if (!info.isDir())
        return tr("The destination %1 is a file, not a folder. Choose a folder.").arg(shown(folder));
    if (!platform::canCreateFilesIn(folder))
        return tr("No files can be created in the destination folder %1: it is read-only or you may not write "
                  "there. Choose another folder.")
            .arg(shown(folder));
    quint64 freeBytes = 0;
    // A missing query, or one that fails, skips this test instead of refusing. The shift rounds
    // down to whole MiB: 1,572,864 free bytes count as 1, so a need of 2 is refused.
    if (freeSpace && freeSpace(folder, freeBytes) && (freeBytes >> 20) < neededMiB)
        return tr("The destination folder %1 has %2 MB free, but this conversion needs about %3 MB. Free some "
                  "space or choose another folder.")
            .arg(shown(folder))
            .arg(freeBytes >> 20)
            .arg(neededMiB);
    return QString();
}

QString DestinationCheck::problemAfter(const QString &folder)
{
    // No folder was recorded for the run, so the caller keeps its own text.
    if (folder.isEmpty())
        return QString();
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir())
        return tr("The destination folder %1 went away during the conversion; nothing was saved.").arg(shown(folder));
    if (!platform::canCreateFilesIn(folder))
        return tr("The destination folder %1 stopped taking files during the conversion; nothing was saved.")
            .arg(shown(folder));
    return QString();
}
