// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SNListeners.h"
#include "UploadTypes.h"

#include <QObject>
#include <QRecursiveMutex>
#include <QRegularExpression>

// Sends one file through a library job and turns the job's callbacks, which may come on a
// library thread, into queued signals for the engine.
class IfUploadProcess : public QObject, public SNUploadJobListener
{
    Q_OBJECT
public:
    explicit IfUploadProcess(QObject *parent = nullptr);

    // 1 image, 2 video, 3 anything else, by the text after the last ".".
    int fileType(const QString &path) const;

    void uploadProgress(SNJob *job, int percentage, qint64 value) override;
    void jobFailed(SNJob *job, int code) override;
    void jobFinished(SNJob *job, const QVariantMap &result) override;
    void uploadFinished(SNJob *job, const QString &, const QString &, const QVariantMap &result) override;

signals:
    void updateUploadProgress(uint percentage);
    void processComplete(PROCESS_STATE state, int code);

public slots:
    void onStartProcess(UploadInfo info, UploadItemData data);
    void onStopProcess();

private:
    void clearInfo();

    QRecursiveMutex m_mutex;
    QRegularExpression m_imagePattern{QStringLiteral("BMP|JPG|PNG")};
    QRegularExpression m_videoPattern{QStringLiteral("MP4|MOV")};
    UploadInfo m_info;
    QString m_strText;
};
