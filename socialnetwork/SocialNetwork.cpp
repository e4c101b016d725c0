// SPDX-License-Identifier: GPL-3.0-or-later
#include "SocialNetwork.h"

#include "SNAccountStore.h"
#include "SNErrors.h"
#include "SNJob.h"
#include "SNSession.h"
#include "SocialNetworkManager.h"

#include <QFileInfo>

// Turns calls on an online service into background jobs and keeps the chosen account and the
// parameters set for that service. Account checks, folder calls and uploads go through startJob,
// which tests the request, builds an SNJob, hands it to the manager and starts it; the job then
// authorises an SNSession and calls the derived service's run method. requestToken and
// revokeInBackground build jobs of their own, because they do not begin with the ordinary
// authorisation. m_mutex guards the selection and the parameters, m_authMutex the count of open
// authorisations.
SocialNetwork::SocialNetwork(const QString &key, const QString &serviceName)
    : m_strKey(key), m_strServiceName(serviceName)
{
}

SocialNetwork::~SocialNetwork() = default;

// Null until the manager is given a store and again after its cleanup, so the callers in this file
// test the result.
SNAccountStore *SocialNetwork::store() const
{
    return SocialNetworkManager::getSocialNetworkManager()->accountStore();
}

// An account with an empty key stands for the current one. The result is still empty when nothing
// is selected and the store has no account, and callers treat that as a bad argument.
QString SocialNetwork::accountKey(const SocialNetworkAccount &account) const
{
    if (!account.key().isEmpty())
        return account.key();
    return currentAccount().key();
}

// The selection wins; without one, the first key the store lists for this service is taken, but it
// is not remembered as the selection. With no key at all the returned account is empty.
SocialNetworkAccount SocialNetwork::currentAccount() const
{
    QString key;
    {
        // Held only to copy the key, so the store is never called with m_mutex locked.
        QMutexLocker lock(&m_mutex);
        key = m_strSelected;
    }
    SNAccountStore *s = store();
    if (key.isEmpty() && s) {
        const QStringList keys = s->accountKeys(m_strKey);
        if (!keys.isEmpty())
            key = keys.first();
    }
    if (key.isEmpty())
        return {};
    const QVariantMap values = s ? s->account(m_strKey, key) : QVariantMap();
    return SocialNetworkAccount(values.value(QStringLiteral("account")).toString(), key,
                                values.value(QStringLiteral("account_id")).toString());
}

// An account with an empty key undoes the selection, and currentAccount goes back to the first
// stored account.
void SocialNetwork::selectAccount(const SocialNetworkAccount &account)
{
    QMutexLocker lock(&m_mutex);
    m_strSelected = account.key();
}

// Without removeCredentials only the selection is dropped, and the stored tokens stay usable. An
// empty account removes the current one.
int SocialNetwork::removeAccount(const SocialNetworkAccount &account, bool removeCredentials)
{
    const QString key = accountKey(account);
    if (key.isEmpty())
        return SN_ERR_BAD_ARGUMENT;
    if (removeCredentials) {
        if (SNAccountStore *s = store()) {
            // Forgotten here at once; the service is told on a job of its own, so that an
            // unreachable service neither blocks the caller nor keeps the tokens on disk.
            const QVariantMap tokens = s->account(m_strKey, key);
            // The tokens have to be copied before this call, since the revocation needs them after
            // the store has let them go.
            s->removeAccount(m_strKey, key);
            revokeInBackground(key, tokens);
        }
    }
    // Cleared only if it names the removed account; otherwise currentAccount would keep returning
    // a key with no stored values behind it.
    QMutexLocker lock(&m_mutex);
    if (m_strSelected == key)
        m_strSelected.clear();
    return SN_OK;
}

// Does nothing when there is neither an access nor a refresh token. The account has already left
// the store, so a failure here is only logged and cannot bring it back.
void SocialNetwork::revokeInBackground(const QString &key, const QVariantMap &tokens)
{
    if (tokens.value(QStringLiteral("access_token")).toString().isEmpty()
        && tokens.value(QStringLiteral("refresh_token")).toString().isEmpty())
        return;
    SocialNetworkManager *manager = SocialNetworkManager::getSocialNetworkManager();
    if (!manager->isStarted()) {
        qWarning("zeltsocial: %s: grant not revoked at the service (library stopped)", qPrintable(m_strServiceName));
        return;
    }
    const SNSettings settings = manager->settings();
    // The job carries its own copies of the settings and tokens, and the session works on those
    // tokens instead of looking the key up. There is no listener, so the job finishes normally
    // even if the service refused.
    auto *job = new SNJob(nullptr, [this, settings, key, tokens](SNJob &j) {
        SNSession session(j, *this, settings, key);
        session.useDetached(tokens);
        const int rc = runRevoke(session);
        if (rc != SN_OK)
            qWarning("zeltsocial: %s: grant not revoked at the service (0x%08X); forgotten here only",
                     qPrintable(m_strServiceName), uint(rc));
        j.finish({});
    }, false);
    // Makes the manager's cleanup wait a short while for this job before cancelling it. It is set
    // before the job is adopted, so cleanup cannot see the job without it.
    job->setFinishOnCleanup();
    manager->adoptJob(job);
    job->start();
}

void SocialNetwork::setParameter(const QString &key, const QString &value)
{
    QMutexLocker lock(&m_mutex);
    m_params.insert(key, value);
}

// A key that was never set reads as an empty string.
QString SocialNetwork::parameter(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_params.value(key);
}

// A count and not a flag, because several requestToken calls may be open together. Each call needs
// exactly one authorizationEnded.
void SocialNetwork::authorizationStarted()
{
    QMutexLocker lock(&m_authMutex);
    ++m_nAuthPending;
}

void SocialNetwork::authorizationEnded()
{
    QMutexLocker lock(&m_authMutex);
    --m_nAuthPending;
    m_authDone.wakeAll();
}

// Returns true when no authorisation is open any more and also when authTimeoutMs runs out; only
// cancelling gives false. True therefore does not prove that the account is now linked.
bool SocialNetwork::waitForAuthorization(SNHttp &http)
{
    QDeadlineTimer deadline(http.settings().authTimeoutMs);
    QMutexLocker lock(&m_authMutex);
    while (m_nAuthPending > 0 && !deadline.hasExpired()) {
        if (http.cancelled())
            return false;
        // Sleeps in slices of 100 ms, because cancelling the job does not wake this condition. A
        // cancel is noticed after about 0.1 s instead of at the end of the whole time-out, which
        // is 300000 ms by default.
        m_authDone.wait(&m_authMutex, QDeadlineTimer(100));
    }
    return !http.cancelled();
}

// The tests run in a fixed order and the first failure decides the code: library stopped or no
// store, folders not supported, no account key, no client id. Browsing on a service without
// folders thus gives SN_ERR_NOT_SUPPORTED even if no account is linked. No job exists until all of
// them have passed.
int SocialNetwork::startJob(SNJobListener *listener, SNJob **jobOut, bool needsFolders,
                            std::function<void(SNJob &, SNSession &)> work, const QString &key,
                            bool interactive, bool upload)
{
    SocialNetworkManager *manager = SocialNetworkManager::getSocialNetworkManager();
    if (!manager->isStarted() || !store())
        return SN_ERR_NOT_STARTED;
    if (needsFolders && !hasFolders())
        return SN_ERR_NOT_SUPPORTED;
    if (key.isEmpty())
        return SN_ERR_BAD_ARGUMENT;
    // A copy, taken once, so the job works with the same addresses and limits to its end even if
    // startup reads the file again.
    const SNSettings settings = manager->settings();
    if (oauthConfig(settings).clientId.isEmpty())
        return SN_ERR_NO_CLIENT;
    // Captures this, which stays valid because the manager deletes its services only after cleanup
    // has waited for the jobs. work is called only after a successful authorisation and has to end
    // the job itself.
    auto *job = new SNJob(listener, [this, settings, key, interactive, work](SNJob &j) {
        SNSession session(j, *this, settings, key);
        j.notifyConnecting();
        const int rc = session.authorize(interactive);
        if (rc != SN_OK) {
            j.fail(rc);
            return;
        }
        j.notifyRunning();
        work(j, session);
    }, jobOut != nullptr);
    if (upload)
        job->setUploadJob();
    manager->adoptJob(job);
    if (jobOut)
        *jobOut = job;
    // Started last: by now the manager can find the job in a cleanup and is connected to its end,
    // and the caller's pointer is filled in before the first callback can arrive.
    job->start();
    return SN_OK;
}

// authorizesOnCheck decides whether the check may ask the user to authorise; folder calls and
// uploads pass false and need an account that is already linked.
int SocialNetwork::verifyAccount(const SocialNetworkAccount &account, int, SNAccessJobListener *listener)
{
    return startJob(listener, nullptr, false,
                    [this](SNJob &job, SNSession &session) { runCheck(job, session); },
                    accountKey(account), authorizesOnCheck());
}

// Repeats the tests of startJob, since this job must not begin with the usual authorisation: it is
// the one that obtains the tokens. The open authorisation is counted before the job starts, so a
// check made right after this call already finds it pending.
int SocialNetwork::requestToken(const SocialNetworkAccount &account, int, SNAccessJobListener *listener)
{
    SocialNetworkManager *manager = SocialNetworkManager::getSocialNetworkManager();
    const QString key = accountKey(account);
    if (!manager->isStarted() || !store())
        return SN_ERR_NOT_STARTED;
    if (key.isEmpty())
        return SN_ERR_BAD_ARGUMENT;
    const SNSettings settings = manager->settings();
    if (oauthConfig(settings).clientId.isEmpty())
        return SN_ERR_NO_CLIENT;
    // The job reports the address to open at once; the code comes back from the browser later,
    // while account checks wait for it.
    authorizationStarted();
    auto *job = new SNJob(listener, [this, settings, key](SNJob &j) {
        SNSession session(j, *this, settings, key);
        j.notifyConnecting();
        j.notifyRunning();
        // The listener gets its result, the address under "redirect", from inside this call, while
        // the job goes on waiting for the browser.
        const int rc = session.authorizeWith([&j](const QUrl &url) {
            j.finish(QVariantMap{{QStringLiteral("redirect"), url.toString(QUrl::FullyEncoded)}});
        });
        // Must be reached on success and on failure alike; a missed call would leave later waits
        // running until their time-out.
        authorizationEnded();
        // Once the address has been reported the listener has had its one answer, so a later
        // failure is not reported to it. Only a failure before that point reaches the listener.
        if (rc != SN_OK && !j.reported())
            j.fail(rc);
    }, false);
    manager->adoptJob(job);
    job->start();
    return SN_OK;
}

int SocialNetwork::browseDir(const SocialNetworkAccount &account, const QString &folder, int, int,
                             SNJob **job, SNDirBrowseJobHandler *handler)
{
    return startJob(handler, job, true,
                    [this, folder](SNJob &j, SNSession &s) { runBrowse(j, s, folder); },
                    accountKey(account), false);
}

int SocialNetwork::createDir(const SocialNetworkAccount &account, const QString &folder, SNJob **job,
                             SNUploadJobListener *listener)
{
    return startJob(listener, job, true,
                    [this, folder](SNJob &j, SNSession &s) { runCreateDir(j, s, folder); },
                    accountKey(account), false);
}

// Common end of all upload calls. A null account means the current one, and photos are turned down
// before the file is looked at if the service takes none.
int SocialNetwork::startUpload(const SocialNetworkAccount *account, SNUploadRequest request,
                               SNJob **job, SNUploadJobListener *listener)
{
    if (request.photo && !acceptsPhotos())
        return SN_ERR_NOT_SUPPORTED;
    // Tested here so that a folder, a missing file or an unreadable one is refused at once,
    // without a job. The file is opened later, so the upload must still cope with its having
    // changed.
    const QFileInfo info(request.path);
    if (!info.isFile() || !info.isReadable())
        return SN_ERR_BAD_ARGUMENT;
    // The fallback keeps the extension: "/home/u/clip.mp4" without a title is sent as "clip.mp4".
    if (request.title.isEmpty())
        request.title = info.fileName();
    const QString key = account ? accountKey(*account) : currentAccount().key();
    return startJob(listener, job, false,
                    [this, request](SNJob &j, SNSession &s) { runUpload(j, s, request); }, key, false,
                    true);
}

int SocialNetwork::uploadPhoto(const QString &folder, const QString &path, const QString &title,
                               const QString &, const QString &description, const QStringList &keywords,
                               const QMap<QString, QString> &parameters, SNJob **job,
                               SNUploadJobListener *listener)
{
    return startUpload(nullptr, {folder, path, title, description, keywords, parameters, true}, job, listener);
}

int SocialNetwork::uploadPhotoForAccount(const SocialNetworkAccount &account, const QString &folder,
                                         const QString &path, const QString &title, const QString &,
                                         const QString &description, const QStringList &keywords,
                                         const QMap<QString, QString> &parameters, SNJob **job,
                                         SNUploadJobListener *listener)
{
    return startUpload(&account, {folder, path, title, description, keywords, parameters, true}, job, listener);
}

int SocialNetwork::uploadVideo(const QString &folder, const QString &path, const QString &title,
                               const QString &, const QString &description, const QStringList &keywords,
                               const QMap<QString, QString> &parameters, SNJob **job,
                               SNUploadJobListener *listener)
{
    return startUpload(nullptr, {folder, path, title, description, keywords, parameters, false}, job, listener);
}

int SocialNetwork::uploadVideoForAccount(const SocialNetworkAccount &account, const QString &folder,
                                         const QString &path, const QString &title, const QString &,
                                         const QString &description, const QStringList &keywords,
                                         const QMap<QString, QString> &parameters, SNJob **job,
                                         SNUploadJobListener *listener)
{
    return startUpload(&account, {folder, path, title, description, keywords, parameters, false}, job, listener);
}

// Sent with photo false whatever the file holds, so acceptsPhotos is not asked. The MIME type
// argument is not used.
int SocialNetwork::uploadFile(const SocialNetworkAccount &account, const QString &folder,
                              const QString &path, const QString &, const QString &title,
                              const QString &, const QString &description, const QStringList &keywords,
                              const QMap<QString, QString> &parameters, SNJob **job,
                              SNUploadJobListener *listener)
{
    return startUpload(&account, {folder, path, title, description, keywords, parameters, false}, job, listener);
}
