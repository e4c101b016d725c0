// SPDX-License-Identifier: GPL-3.0-or-later
// The destination folder of a conversion, checked when the conversion is asked for, before
// any work starts, so that a run that could not write its outputs is refused with the folder
// and the reason; and after a failed run, whether the folder went away or stopped taking files.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class DestinationCheck
{
    Q_DECLARE_TR_FUNCTIONS(DestinationCheck)
public:
    // Free bytes of the volume holding a path; false when it cannot be asked.
    using FreeSpaceQuery = std::function<bool(const QString &path, quint64 &freeBytes)>;

    // Empty when folder exists, is a folder, takes new files and has neededMiB free (or its
    // free space cannot be asked); otherwise what to tell the user, naming the folder.
    static QString problemBefore(const QString &folder, quint64 neededMiB, const FreeSpaceQuery &freeSpace);
    // After a run that failed: a text naming the folder when it is gone or no longer takes
    // files; empty when the folder is still fine (the failure has another cause).
    static QString problemAfter(const QString &folder);
};
