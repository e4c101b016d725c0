// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DirEntry.h"
#include "SNListeners.h"

#include <QAtomicInt>
#include <QMutex>
#include <QObject>
#include <QVariantMap>

#include <functional>

class QThread;
class SNHttp;
struct SNReply;

// One background job. It runs on a thread of its own and reports to its listener. The caller
// that received the job through an out-parameter calls release() when it no longer needs it;
// the library frees the job once it has ended and been released.
class SNJob : public QObject
{
    Q_OBJECT
public:
    using Body = std::function<void(SNJob &)>;

    void release();
    void cancel();
    // The service's reason for the failure being reported (empty when it gave none); read it
    // in jobFailed. Never holds a token.
    QString failureReason() const { return m_strFailureReason; }

    // For the services.
    SNJob(SNJobListener *listener, Body body, bool handedOut);
    ~SNJob() override;
    void start();
    bool isCancelled() const { return m_nCancelled.loadRelaxed() != 0; }
    bool isReleased() const { return m_nReleased.loadRelaxed() != 0 || !m_bHandedOut; }
    bool hasEnded() const { return m_nEnded.loadRelaxed() != 0; }
    void setSilent() { m_nSilent.storeRelaxed(1); }
    // Cleanup lets it finish (for a while) instead of cancelling it.
    void setFinishOnCleanup() { m_bFinishOnCleanup = true; }
    bool finishOnCleanup() const { return m_bFinishOnCleanup; }
    bool waitEndedFor(unsigned long ms);
    void waitEnded(unsigned long ms);

    void notifyConnecting();
    void notifyRunning();
    void fail(int code);
    // Fails with the reply's code (or the one given) and keeps the service's reason.
    void fail(const SNReply &reply, int code = 0);
    void finish(const QVariantMap &result);
    void uploadDone(const QString &localPath, const QString &remote, const QVariantMap &result);
    void progress(int percentage, qint64 bytes);
    // Reports every whole percent passed since the last report.
    void progressBytes(qint64 done, qint64 total);
    void setUploadJob() { m_bUpload = true; }
    void listed(const QList<DirEntry> &entries);
    bool reported() const { return m_bReported; }

    void attachHttp(SNHttp *http);
    void detachHttp(SNHttp *http);

signals:
    void ended(SNJob *job);

private:
    bool silent() const { return m_nSilent.loadRelaxed() != 0; }

    SNJobListener *m_pListener;
    SNUploadJobListener *m_pUploadListener;
    SNDirBrowseJobHandler *m_pBrowseHandler;
    Body m_body;
    bool m_bHandedOut;
    bool m_bReported = false;
    QString m_strFailureReason;
    bool m_bUpload = false;
    bool m_bFinishOnCleanup = false;
    int m_nLastPercent = -1;
    QThread *m_pThread = nullptr;
    QAtomicInt m_nCancelled;
    QAtomicInt m_nReleased;
    QAtomicInt m_nEnded;
    QAtomicInt m_nSilent;
    QMutex m_httpMutex;
    SNHttp *m_pHttp = nullptr;
};
