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

    // For the services.
    SNJob(SNJobListener *listener, Body body, bool handedOut);
    ~SNJob() override;
    void start();
    bool isCancelled() const { return m_nCancelled.loadRelaxed() != 0; }
    bool isReleased() const { return m_nReleased.loadRelaxed() != 0 || !m_bHandedOut; }
    bool hasEnded() const { return m_nEnded.loadRelaxed() != 0; }
    void setSilent() { m_nSilent.storeRelaxed(1); }
    void waitEnded(unsigned long ms);

    void notifyConnecting();
    void notifyRunning();
    void fail(int code);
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
    bool m_bUpload = false;
    int m_nLastPercent = -1;
    QThread *m_pThread = nullptr;
    QAtomicInt m_nCancelled;
    QAtomicInt m_nReleased;
    QAtomicInt m_nEnded;
    QAtomicInt m_nSilent;
    QMutex m_httpMutex;
    SNHttp *m_pHttp = nullptr;
};
