// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DirEntry.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class SNJob;

// Callbacks of a job. They may be called on a thread of the library; the last call of a job is
// jobFinished or jobFailed, except for a listing, whose last call is dirListed.
class SNJobListener
{
public:
    virtual ~SNJobListener() = default;
    virtual void jobConnecting(SNJob *) {}
    virtual void jobRunning(SNJob *) {}
    virtual void jobFailed(SNJob *, int) {}
    virtual void jobFinished(SNJob *, const QVariantMap &) {}
};

class SNAccessJobListener : public virtual SNJobListener
{
};

class SNUploadJobListener : public virtual SNJobListener
{
public:
    // localPath, remote identifier, result ("JobName" = "Upload"; empty when cancelled)
    virtual void uploadFinished(SNJob *, const QString &, const QString &, const QVariantMap &) {}
    // percentage 0..100, bytes sent so far
    virtual void uploadProgress(SNJob *, int, qint64) {}
};

class SNDirBrowseJobHandler : public virtual SNJobListener
{
public:
    virtual void dirListed(SNJob *, const QList<DirEntry> &) {}
};
