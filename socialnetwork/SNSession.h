// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SNHttp.h"
#include "SNOAuthFlow.h"

#include <QString>
#include <QVariantMap>

class SNJob;
class SocialNetwork;

// The account side of one job: its HTTP helper and the account's tokens, refreshed when they
// expire or the service refuses them.
class SNSession
{
public:
    SNSession(SNJob &job, SocialNetwork &network, const SNSettings &settings, const QString &accountKey);

    SNHttp &http() { return m_http; }
    const SNSettings &settings() const { return m_http.settings(); }
    SNJob &job() { return m_job; }

    // Makes sure a usable access token is at hand; interactive: without a linked account the
    // user is asked in the browser.
    int authorize(bool interactive);
    // Runs the browser authorisation; urlReady gets the address (not opened here).
    int authorizeWith(const SNOAuthFlow::UrlReady &urlReady);
    // An authorised request; a refused token is refreshed once. Transient failures retried.
    SNReply call(const QByteArray &verb, const QUrl &url, SNHeaders headers, const QByteArray &body,
                 const SNHttp::Progress &progress = {}, bool retry = true);
    void rememberAccount(const QString &name, const QString &id);
    // Works with these tokens and never writes to the store (for an account already removed).
    void useDetached(const QVariantMap &tokens);
    QVariantMap tokens() const { return m_tokens; }

private:
    int refresh();
    void save();

    SNJob &m_job;
    SocialNetwork &m_network;
    SNHttp m_http;
    QString m_strAccountKey;
    QVariantMap m_tokens;
    bool m_bDetached = false;
};
