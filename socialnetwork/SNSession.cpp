// SPDX-License-Identifier: GPL-3.0-or-later
#include "SNSession.h"

#include "SNAccountStore.h"
#include "SNErrors.h"
#include "SocialNetwork.h"

#include <QDateTime>

// Keeps one account's tokens usable for the requests of a single job. authorize() loads them from
// the store, runs the browser flow if there are none and the caller allows it, and refreshes those
// close to expiry. call() then sends requests with the current access token and refreshes it after
// a 401. New tokens are merged into the stored account by save(), unless the session is detached.
SNSession::SNSession(SNJob &job, SocialNetwork &network, const SNSettings &settings, const QString &accountKey)
    : m_job(job), m_network(network), m_http(job, settings), m_strAccountKey(accountKey)
{
}

int SNSession::authorize(bool interactive)
{
    SNAccountStore *store = m_network.store();
    if (!store)
        return SN_ERR_NOT_STARTED;
    m_tokens = store->account(m_network.key(), m_strAccountKey);
    if (m_tokens.value(QStringLiteral("access_token")).toString().isEmpty()) {
        // A browser authorisation may still be on its way.
        if (!m_network.waitForAuthorization(m_http))
            return SN_ERR_CANCELLED;
        // Read again, since the authorisation just waited for may have stored tokens for this
        // account.
        m_tokens = store->account(m_network.key(), m_strAccountKey);
    }
    if (m_tokens.value(QStringLiteral("access_token")).toString().isEmpty()) {
        if (!interactive)
            return SN_ERR_PROFILE;
        m_network.authorizationStarted();
        SNOAuthFlow flow(m_http, m_network.oauthConfig(settings()));
        QVariantMap fresh;
        const int rc = flow.run(true, {}, fresh);
        // Comes before the result is checked, so that a failed or cancelled flow also ends what
        // authorizationStarted() began.
        m_network.authorizationEnded();
        if (rc != SN_OK)
            return rc;
        m_tokens = fresh;
        save();
        return SN_OK;
    }
    const qint64 expiresAt = m_tokens.value(QStringLiteral("expires_at")).toLongLong();
    // Refreshes once less than 60 seconds remain, so a token does not run out between this check
    // and its use. A missing or zero expires_at means the expiry is unknown; the token is then
    // used until a 401 in call().
    if (expiresAt && QDateTime::currentMSecsSinceEpoch() > expiresAt - 60000)
        return refresh();
    return SN_OK;
}

int SNSession::authorizeWith(const SNOAuthFlow::UrlReady &urlReady)
{
    SNOAuthFlow flow(m_http, m_network.oauthConfig(settings()));
    QVariantMap fresh;
    const int rc = flow.run(false, urlReady, fresh);
    if (rc == SN_OK) {
        m_tokens = fresh;
        save();
    }
    return rc;
}

int SNSession::refresh()
{
    SNOAuthFlow flow(m_http, m_network.oauthConfig(settings()));
    // Working on a copy keeps entries such as the account name and leaves m_tokens unchanged if
    // the refresh fails.
    QVariantMap fresh = m_tokens;
    const int rc = flow.refresh(m_tokens.value(QStringLiteral("refresh_token")).toString(), fresh);
    if (rc != SN_OK)
        return rc;
    m_tokens = fresh;
    save();
    return SN_OK;
}

void SNSession::useDetached(const QVariantMap &tokens)
{
    m_tokens = tokens;
    m_bDetached = true;
}

void SNSession::save()
{
    if (m_bDetached)
        return;
    // Keep what the store already knows (account name) beside the new tokens.
    if (SNAccountStore *store = m_network.store()) {
        QVariantMap merged = store->account(m_network.key(), m_strAccountKey);
        for (auto it = m_tokens.cbegin(); it != m_tokens.cend(); ++it)
            merged.insert(it.key(), it.value());
        // The session takes over the merged map too, so it holds the same entries as the store.
        m_tokens = merged;
        store->setAccount(m_network.key(), m_strAccountKey, m_tokens);
    }
}

void SNSession::rememberAccount(const QString &name, const QString &id)
{
    m_tokens.insert(QStringLiteral("account"), name);
    m_tokens.insert(QStringLiteral("account_id"), id);
    save();
}

SNReply SNSession::call(const QByteArray &verb, const QUrl &url, SNHeaders headers,
                        const QByteArray &body, const SNHttp::Progress &progress, bool retry)
{
    SNReply r;
    for (int pass = 0; pass < 2; ++pass) {
        // Built afresh in each pass, so the second carries the new token and not two Authorization
        // headers.
        SNHeaders all = headers;
        all.append({"Authorization",
                    "Bearer " + m_tokens.value(QStringLiteral("access_token")).toString().toLatin1()});
        r = retry ? m_http.sendRetrying(verb, url, all, body, progress)
                  : m_http.send(verb, url, all, body, progress);
        // Only a 401 in the first pass leads to a refresh; a second one is returned to the caller.
        if (r.code != 0 || r.status != 401 || pass == 1)
            break;
        const int rc = refresh();
        if (rc != SN_OK) {
            // The caller sees why the refresh failed, while status and body remain those of the
            // refused request.
            r.code = rc;
            break;
        }
    }
    return r;
}
