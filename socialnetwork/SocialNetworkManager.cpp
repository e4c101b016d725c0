// SPDX-License-Identifier: GPL-3.0-or-later
#include "SocialNetworkManager.h"

#include "DropboxNetwork.h"
#include "GoogleDriveNetwork.h"
#include "SNAccountStore.h"
#include "SNJob.h"
#include "YouTubeNetwork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

// Holds the services, the settings and the account store, and owns each job from adoptJob until it
// is deleted. A job is deleted by reap once it has both ended and been released, or by cleanup,
// whichever takes it out of m_jobs first. m_mutex guards everything but the table of services,
// which is filled once in the constructor.
SocialNetworkManager *SocialNetworkManager::getSocialNetworkManager()
{
    static SocialNetworkManager *manager = new SocialNetworkManager;
    return manager;
}

SocialNetworkManager::SocialNetworkManager()
{
    m_networks.insert(QStringLiteral("youtube"), new YouTubeNetwork);
    m_networks.insert(QStringLiteral("dropboxOAuth"), new DropboxNetwork);
    m_networks.insert(QStringLiteral("googledrive"), new GoogleDriveNetwork);
}

SocialNetworkManager::~SocialNetworkManager()
{
    cleanup();
    qDeleteAll(m_networks);
}

void SocialNetworkManager::setAccountStore(SNAccountStore *store)
{
    // The new reference is taken before the old one is dropped, so setting the same store again
    // cannot bring its count to zero in between.
    if (store)
        store->incRef();
    SNAccountStore *old = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        old = m_pStore;
        m_pStore = store;
    }
    if (old)
        old->decRef();
}

SocialNetwork *SocialNetworkManager::getSocialNetwork(const QString &key)
{
    return m_networks.value(key, nullptr);
}

void SocialNetworkManager::startup(int, int)
{
    QMutexLocker lock(&m_mutex);
    m_settings = SNSettings::load();
    m_bStarted = true;
}

void SocialNetworkManager::cleanup()
{
    QSet<SNJob *> jobs;
    {
        QMutexLocker lock(&m_mutex);
        m_bStarted = false;
        // With the set emptied, a reap still waiting in the event queue finds nothing, and this
        // function alone deletes these jobs.
        jobs.swap(m_jobs);
    }
    // A revocation gets a few seconds to reach the service before it is cancelled.
    QDeadlineTimer grace(5000);
    // The five seconds are shared: if the first revocation takes three, the next has two left, and
    // after that the wait is zero.
    for (SNJob *job : jobs)
        if (job->finishOnCleanup())
            job->waitEndedFor(ulong(qMax<qint64>(0, grace.remainingTime())));
    // All jobs are cancelled before any is waited for, so they wind down side by side.
    for (SNJob *job : jobs) {
        job->setSilent();
        job->cancel();
    }
    for (SNJob *job : jobs) {
        job->waitEnded(ULONG_MAX);
        delete job;
    }
    setAccountStore(nullptr);
}

SNAccountStore *SocialNetworkManager::accountStore() const
{
    QMutexLocker lock(&m_mutex);
    return m_pStore;
}

SNSettings SocialNetworkManager::settings() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings;
}

bool SocialNetworkManager::isStarted() const
{
    QMutexLocker lock(&m_mutex);
    return m_bStarted;
}

void SocialNetworkManager::adoptJob(SNJob *job)
{
    // Queued, so that reap runs on the manager's thread and not inside the job's own signal.
    connect(job, &SNJob::ended, this, &SocialNetworkManager::reap, Qt::QueuedConnection);
    QMutexLocker lock(&m_mutex);
    m_jobs.insert(job);
}

void SocialNetworkManager::jobReleased(SNJob *job)
{
    QMetaObject::invokeMethod(this, "reap", Qt::QueuedConnection, Q_ARG(SNJob *, job));
}

void SocialNetworkManager::reap(SNJob *job)
{
    {
        QMutexLocker lock(&m_mutex);
        // Membership is tested first because both the end and the release of a job queue a call
        // here; the second may carry a pointer that is already deleted, which must not be
        // followed.
        if (!m_jobs.contains(job) || !job->hasEnded() || !job->isReleased())
            return;
        m_jobs.remove(job);
    }
    job->waitEnded(ULONG_MAX);
    delete job;
}
