// SPDX-License-Identifier: GPL-3.0-or-later
#include "IfUploadProcess.h"

#include "DumpLog.h"
#include "SNErrors.h"
#include "SNJob.h"
#include "SocialNetwork.h"
#include "UploadIntf.h"

// Picks the library call that suits a file and its service, starts it with this object as
// listener, and reports the outcome through processComplete. onStartProcess fills m_info,
// including the job pointer that onStopProcess cancels. A refused start is reported at once;
// otherwise jobFailed or uploadFinished reports the end, after emptying m_info. Slots and
// callbacks share one mutex, since they may run on different threads.
IfUploadProcess::IfUploadProcess(QObject *parent) : QObject(parent) {}

int IfUploadProcess::fileType(const QString &path) const
{
    // "holiday.mp4" gives "MP4" and so 2; without a dot lastIndexOf returns -1, and the whole path
    // is tested.
    const QString ext = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toUpper();
    if (m_imagePattern.match(ext).hasMatch())
        return 1;
    if (m_videoPattern.match(ext).hasMatch())
        return 2;
    return 3;
}

void IfUploadProcess::clearInfo()
{
    m_info = UploadInfo();
    m_strText.clear();
}

void IfUploadProcess::onStartProcess(UploadInfo info, UploadItemData data)
{
    // Held across the start call, so that a callback on a library thread waits until m_info.job is
    // set; being recursive, it also admits a callback made on this thread.
    QMutexLocker lock(&m_mutex);
    m_info = info;
    m_info.job = nullptr;
    m_strText = info.text;
    const QStringList keywords{data.keywords};
    QMap<QString, QString> params;
    if (data.permission != 0)
        params.insert(QStringLiteral("private"), QStringLiteral("true"));
    const SocialNetworkAccount account = m_info.account ? *m_info.account : SocialNetworkAccount();
    SocialNetwork *net = m_info.network;
    int rc = SN_ERR_BAD_ARGUMENT;
    if (net) {
        const int type = fileType(data.path);
        // Whether the account is passed depends on type and service: a PNG takes it for YouTube
        // alone, an MP4 for any service but Dropbox.
        if (type == 1 && m_info.service == UploadIntf::YOUTUBE)
            rc = net->uploadPhotoForAccount(account, data.folder, data.path, data.title, data.spare, data.description,
                                            keywords, params, &m_info.job, this);
        else if (type == 1)
            rc = net->uploadPhoto(data.folder, data.path, data.title, data.spare, data.description, keywords, params,
                                  &m_info.job, this);
        else if (type == 2 && m_info.service == UploadIntf::DROPBOX)
            rc = net->uploadVideo(data.folder, data.path, data.title, data.spare, data.description, keywords, params,
                                  &m_info.job, this);
        else if (type == 2)
            rc = net->uploadVideoForAccount(account, data.folder, data.path, data.title, data.spare, data.description,
                                            keywords, params, &m_info.job, this);
        else
            rc = net->uploadFile(account, data.folder, data.path, QString(), data.title, data.spare, data.description,
                                 keywords, params, &m_info.job, this);
    }
    DUMP_LOG(LOG_TRACE, "upload of %s to service %d started: %d", qPrintable(data.path), m_info.service, rc);
    if (rc < 0) {
        clearInfo();
        emit processComplete(PROCESS_FAILED, rc);
    }
}

void IfUploadProcess::onStopProcess()
{
    QMutexLocker lock(&m_mutex);
    // Null once clearInfo has run, so a late stop cancels nothing.
    if (m_info.job)
        m_info.job->cancel();
}

void IfUploadProcess::uploadProgress(SNJob *, int percentage, qint64)
{
    QMutexLocker lock(&m_mutex);
    emit updateUploadProgress(uint(percentage));
}

void IfUploadProcess::jobFailed(SNJob *job, int code)
{
    QMutexLocker lock(&m_mutex);
    if (job)
        job->release();
    clearInfo();
    // The service's reason helps the diagnosis; it never holds a token.
    DUMP_LOG(LOG_TRACE, "upload job failed: 0x%08X %s", uint(code), job ? qPrintable(job->failureReason()) : "");
    emit processComplete(PROCESS_FAILED, code);
}

// Gives back the job without reporting an outcome, which is left to uploadFinished.
void IfUploadProcess::jobFinished(SNJob *job, const QVariantMap &)
{
    QMutexLocker lock(&m_mutex);
    if (job)
        job->release();
}

void IfUploadProcess::uploadFinished(SNJob *, const QString &, const QString &, const QVariantMap &result)
{
    QMutexLocker lock(&m_mutex);
    // An empty result counts as cancelled; a non-empty one whose JobName is not "Upload" emits
    // nothing and leaves m_info in place.
    if (result.isEmpty()) {
        clearInfo();
        emit processComplete(PROCESS_FAILED, SN_ERR_CANCELLED);
    } else if (result.value(QStringLiteral("JobName")).toString() == QLatin1String("Upload")) {
        clearInfo();
        emit processComplete(PROCESS_FINISHED, 0);
    }
}
