// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

class SNJob;
class SNSession;

// Media upload shared by Drive and YouTube: a resumable session sent in chunks, resumed from the
// service's last byte after a failure, a lost answer or a time-out.
class GoogleUpload
{
public:
    // endpoint without uploadType; ends the job.
    static void run(SNJob &job, SNSession &session, const QUrl &endpoint, const QJsonObject &metadata,
                    const QString &path);
    static QString mimeType(const QString &path);

private:
    static qint64 committed(const QByteArray &range);
};
