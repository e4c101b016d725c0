// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SNListeners.h"
#include "SocialNetworkAccount.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QWaitCondition>

#include <functional>

class SNAccountStore;
class SNHttp;
class SNJob;
class SNSession;
struct SNSettings;

// What an upload sends, as given by the caller.
struct SNUploadRequest
{
    QString folder;
    QString path;
    QString title;
    QString description;
    QStringList keywords;
    QMap<QString, QString> parameters;
    bool photo = false;
};

// Where and how a service authorises.
struct SNOAuthConfig
{
    QUrl authUrl;
    QUrl tokenUrl;
    QString clientId;
    QString clientSecret;
    QString scope;
    QMap<QString, QString> extraAuthParams;
};

// One online service. Operations that start a job return a negative code (and call nothing
// back) or 0, and then the job ends through its listener.
class SocialNetwork
{
public:
    virtual ~SocialNetwork();

    QString serviceName() const { return m_strServiceName; }
    QString key() const { return m_strKey; }

    int removeAccount(const SocialNetworkAccount &account, bool removeCredentials);
    SocialNetworkAccount currentAccount() const;
    void selectAccount(const SocialNetworkAccount &account);
    void setParameter(const QString &key, const QString &value);
    QString parameter(const QString &key) const;

    int requestToken(const SocialNetworkAccount &account, int flags, SNAccessJobListener *listener);
    int verifyAccount(const SocialNetworkAccount &account, int flags, SNAccessJobListener *listener);
    int browseDir(const SocialNetworkAccount &account, const QString &folder, int depth, int flags,
                  SNJob **job, SNDirBrowseJobHandler *handler);
    int createDir(const SocialNetworkAccount &account, const QString &folder, SNJob **job,
                  SNUploadJobListener *listener);

    int uploadPhoto(const QString &folder, const QString &path, const QString &title,
                    const QString &spare, const QString &description, const QStringList &keywords,
                    const QMap<QString, QString> &parameters, SNJob **job, SNUploadJobListener *listener);
    int uploadPhotoForAccount(const SocialNetworkAccount &account, const QString &folder,
                              const QString &path, const QString &title, const QString &spare,
                              const QString &description, const QStringList &keywords,
                              const QMap<QString, QString> &parameters, SNJob **job,
                              SNUploadJobListener *listener);
    int uploadVideo(const QString &folder, const QString &path, const QString &title,
                    const QString &spare, const QString &description, const QStringList &keywords,
                    const QMap<QString, QString> &parameters, SNJob **job, SNUploadJobListener *listener);
    int uploadVideoForAccount(const SocialNetworkAccount &account, const QString &folder,
                              const QString &path, const QString &title, const QString &spare,
                              const QString &description, const QStringList &keywords,
                              const QMap<QString, QString> &parameters, SNJob **job,
                              SNUploadJobListener *listener);
    int uploadFile(const SocialNetworkAccount &account, const QString &folder, const QString &path,
                   const QString &mimeType, const QString &title, const QString &spare,
                   const QString &description, const QStringList &keywords,
                   const QMap<QString, QString> &parameters, SNJob **job, SNUploadJobListener *listener);

    // For the library's own classes.
    virtual SNOAuthConfig oauthConfig(const SNSettings &settings) const = 0;
    SNAccountStore *store() const;
    void authorizationStarted();
    void authorizationEnded();
    // Waits while an authorisation started by requestToken is still open; false if cancelled.
    bool waitForAuthorization(SNHttp &http);

protected:
    SocialNetwork(const QString &key, const QString &serviceName);

    // Each runs on the job's thread and ends the job (fail, finish, uploadDone, listed).
    // Google services open the browser from the account check when no account is linked.
    virtual bool authorizesOnCheck() const = 0;
    virtual void runCheck(SNJob &job, SNSession &session) = 0;
    virtual void runBrowse(SNJob &job, SNSession &session, const QString &folder) = 0;
    virtual void runCreateDir(SNJob &job, SNSession &session, const QString &folder) = 0;
    virtual void runUpload(SNJob &job, SNSession &session, const SNUploadRequest &request) = 0;
    // Ends the grant at the service; 0 or a code. The session holds the removed account's tokens.
    virtual int runRevoke(SNSession &session) = 0;
    virtual bool acceptsPhotos() const { return true; }
    virtual bool hasFolders() const { return true; }

private:
    QString accountKey(const SocialNetworkAccount &account) const;
    void revokeInBackground(const QString &key, const QVariantMap &tokens);
    int startJob(SNJobListener *listener, SNJob **jobOut, bool needsFolders,
                 std::function<void(SNJob &, SNSession &)> work, const QString &key,
                 bool interactive, bool upload = false);
    int startUpload(const SocialNetworkAccount *account, SNUploadRequest request, SNJob **job,
                    SNUploadJobListener *listener);

    QString m_strKey;
    QString m_strServiceName;
    mutable QMutex m_mutex;
    QMap<QString, QString> m_params;
    QString m_strSelected;
    QMutex m_authMutex;
    QWaitCondition m_authDone;
    int m_nAuthPending = 0;
};
