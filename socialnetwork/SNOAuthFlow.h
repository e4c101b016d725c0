// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SocialNetwork.h"

#include <QVariantMap>

#include <functional>

class SNHttp;

// OAuth 2.0 for installed applications: the user authorises in the system browser, the
// service redirects to a one-shot listener on 127.0.0.1, and the code is exchanged with a
// PKCE verifier. Runs on the job's thread.
class SNOAuthFlow
{
public:
    using UrlReady = std::function<void(const QUrl &)>;

    SNOAuthFlow(SNHttp &http, const SNOAuthConfig &config) : m_http(http), m_config(config) {}

    // openBrowser: open the address here; otherwise urlReady gets it (it is called in both
    // cases). On success tokens holds "access_token", "refresh_token", "expires_at".
    int run(bool openBrowser, const UrlReady &urlReady, QVariantMap &tokens);
    int refresh(const QString &refreshToken, QVariantMap &tokens);

    static QByteArray randomText(int bytes);
    static QByteArray challengeFor(const QByteArray &verifier);

private:
    int exchange(const QList<QPair<QString, QString>> &form, QVariantMap &tokens);

    SNHttp &m_http;
    SNOAuthConfig m_config;
};
