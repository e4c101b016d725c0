// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SNSettings.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class SNAccountStore;
class SNJob;
class SocialNetwork;

// The one manager: the services, the account store and the running jobs.
class SocialNetworkManager : public QObject
{
    Q_OBJECT
public:
    static SocialNetworkManager *getSocialNetworkManager();

    void setAccountStore(SNAccountStore *store);
    // "youtube", "dropboxOAuth" or "googledrive"; null for any other key.
    SocialNetwork *getSocialNetwork(const QString &key);
    // Reads the settings and allows jobs. The arguments are kept for compatibility.
    void startup(int reserved, int version);
    // Stops every job without further callbacks and lets go of the store.
    void cleanup();

    // For the library's own classes.
    SNAccountStore *accountStore() const;
    SNSettings settings() const;
    bool isStarted() const;
    void adoptJob(SNJob *job);
    void jobReleased(SNJob *job);

private slots:
    void reap(SNJob *job);

private:
    SocialNetworkManager();
    ~SocialNetworkManager() override;

    mutable QMutex m_mutex;
    SNAccountStore *m_pStore = nullptr;
    SNSettings m_settings;
    bool m_bStarted = false;
    QHash<QString, SocialNetwork *> m_networks;
    QSet<SNJob *> m_jobs;
};
