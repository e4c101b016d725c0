// SPDX-License-Identifier: GPL-3.0-or-later
#include "SNJob.h"

#include "SNErrors.h"
#include "SNHttp.h"
#include "SocialNetworkManager.h"

#include <QThread>

// Runs a body function on a thread of its own and turns its outcome into listener callbacks. The
// body calls the notify, progress and result methods on that thread, and m_bReported lets only the
// first result through. A cancel sets a flag and queues an abort to the attached HTTP helper, so a
// body busy with other work has to check the flag itself. Silent jobs still record their result
// but make no callbacks.
SNJob::SNJob(SNJobListener *listener, Body body, bool handedOut)
    : m_pListener(listener),
      m_pUploadListener(dynamic_cast<SNUploadJobListener *>(listener)),
      m_pBrowseHandler(dynamic_cast<SNDirBrowseJobHandler *>(listener)),
      m_body(std::move(body)),
      m_bHandedOut(handedOut)
{
    // Jobs belong to the manager's thread, which frees them; the work runs on m_pThread.
    moveToThread(SocialNetworkManager::getSocialNetworkManager()->thread());
}

SNJob::~SNJob()
{
    // The wait has to come before the delete, because destroying a QThread that is still running
    // ends the program. For the same reason a job must not be destroyed from within its own body.
    if (m_pThread) {
        m_pThread->wait();
        delete m_pThread;
    }
}

void SNJob::start()
{
    m_pThread = QThread::create([this] {
        m_body(*this);
        // A body that returns without reporting still produces a final result for the listener.
        if (!m_bReported)
            fail(isCancelled() ? SN_ERR_CANCELLED : SN_ERR_NETWORK);
        // Set before the signal, so that a receiver of ended() already finds hasEnded() true.
        m_nEnded.storeRelease(1);
        emit ended(this);
    });
    m_pThread->setObjectName(QStringLiteral("zeltsocial-job"));
    m_pThread->start();
}

void SNJob::waitEnded(unsigned long ms)
{
    if (m_pThread)
        m_pThread->wait(ms);
}

bool SNJob::waitEndedFor(unsigned long ms)
{
    return !m_pThread || m_pThread->wait(ms);
}

void SNJob::release()
{
    // Only the first call sees 0 and tells the manager, even when two threads release at once.
    if (m_nReleased.fetchAndStoreOrdered(1) == 0)
        SocialNetworkManager::getSocialNetworkManager()->jobReleased(this);
}

void SNJob::cancel()
{
    m_nCancelled.storeRelease(1);
    QMutexLocker lock(&m_httpMutex);
    // Queued because the helper works on the job's thread and cancel() may come from another.
    // Holding the mutex keeps detachHttp() from completing while the call is being posted.
    if (m_pHttp)
        QMetaObject::invokeMethod(m_pHttp, "abortNow", Qt::QueuedConnection);
}

void SNJob::attachHttp(SNHttp *http)
{
    QMutexLocker lock(&m_httpMutex);
    m_pHttp = http;
}

void SNJob::detachHttp(SNHttp *http)
{
    QMutexLocker lock(&m_httpMutex);
    // A late detach by an earlier helper leaves a newer one attached.
    if (m_pHttp == http)
        m_pHttp = nullptr;
}

void SNJob::notifyConnecting()
{
    if (!silent() && m_pListener)
        m_pListener->jobConnecting(this);
}

void SNJob::notifyRunning()
{
    if (!silent() && m_pListener)
        m_pListener->jobRunning(this);
}

void SNJob::fail(int code)
{
    if (m_bReported)
        return;
    // The listener gets uploadFinished and jobFinished with empty values here, not jobFailed.
    if (code == SN_ERR_CANCELLED && m_bUpload) {
        // A cancelled upload ends without result.
        uploadDone(QString(), QString(), QVariantMap());
        return;
    }
    m_bReported = true;
    if (!silent() && m_pListener)
        m_pListener->jobFailed(this, code);
}

void SNJob::fail(const SNReply &reply, int code)
{
    if (m_bReported)
        return;
    // Stored before the callback, since the listener reads it inside jobFailed.
    m_strFailureReason = reply.reason();
    fail(code != 0 ? code : reply.failureCode());
}

void SNJob::finish(const QVariantMap &result)
{
    if (m_bReported)
        return;
    m_bReported = true;
    if (!silent() && m_pListener)
        m_pListener->jobFinished(this, result);
}

void SNJob::uploadDone(const QString &localPath, const QString &remote, const QVariantMap &result)
{
    if (m_bReported)
        return;
    // Must precede finish(), which sets m_bReported and makes the job's last call.
    if (!silent() && m_pUploadListener)
        m_pUploadListener->uploadFinished(this, localPath, remote, result);
    finish(result);
}

void SNJob::progress(int percentage, qint64 bytes)
{
    if (!silent() && !m_bReported && m_pUploadListener)
        m_pUploadListener->uploadProgress(this, percentage, bytes);
}

void SNJob::progressBytes(qint64 done, qint64 total)
{
    // An empty file is done at once.
    const int percent = total <= 0 ? 100 : int(qBound(qint64(0), done * 100 / total, qint64(100)));
    // Starting from 10, 130 of 1000 bytes gives 13: it reports 11 with 110 bytes, 12 with 120 and
    // 13 with the real 130. The initial -1 makes 0 a reported value too, and a percentage that
    // does not grow reports nothing.
    while (m_nLastPercent < percent) {
        ++m_nLastPercent;
        progress(m_nLastPercent, m_nLastPercent == percent ? done : total * m_nLastPercent / 100);
    }
}

void SNJob::listed(const QList<DirEntry> &entries)
{
    if (m_bReported)
        return;
    // jobFinished comes first: a handler may end itself once it has the listing.
    finish(QVariantMap{{QStringLiteral("JobName"), QStringLiteral("DirBrowse")}});
    if (!silent() && m_pBrowseHandler)
        m_pBrowseHandler->dirListed(this, entries);
}
