// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One entry of a folder listing.
struct DirEntry
{
    QString name;        // entry name, no path
    QString path;        // full path on the service
    QString id;          // service identifier
    bool isFolder = false;
    qint64 size = 0;
    QDateTime modified;
};
