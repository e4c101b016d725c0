// SPDX-License-Identifier: GPL-3.0-or-later
#include "SNOAuthFlow.h"

#include "SNErrors.h"
#include "SNHttp.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

// Obtains OAuth tokens with the authorization code grant and PKCE, and renews them with a refresh
// token. run() listens on a loopback port, builds the authorisation address around it and blocks
// in a local event loop until the redirect, the time limit or an abort. It then passes the code to
// exchange(), which posts a form to the token endpoint and fills the token map; refresh() goes
// there directly. Verifier and state live only within one run(), so an answer can be used only by
// the call that asked for it.
QByteArray SNOAuthFlow::randomText(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator *gen = QRandomGenerator::system();
    for (char &c : raw)
        c = char(gen->bounded(256));
    return raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray SNOAuthFlow::challengeFor(const QByteArray &verifier)
{
    // The hash covers the verifier's text, not the random bytes behind it, and its 32 bytes become
    // 43 characters. The service repeats this calculation on code_verifier, so the exchange must
    // send the very same text.
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

int SNOAuthFlow::run(bool openBrowser, const UrlReady &urlReady, QVariantMap &tokens)
{
    if (m_config.clientId.isEmpty())
        return SN_ERR_NO_CLIENT;
    QTcpServer server;
    // Port 0 lets the system choose a free port. Listening has to start before the address is
    // built, because the redirect contains the chosen port.
    if (!server.listen(QHostAddress::LocalHost, 0))
        return SN_ERR_NETWORK;
    const QString redirect = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    // 48 random bytes become 64 base64url characters, within the 43 to 128 that PKCE allows for a
    // verifier. The 16 bytes of the state become 22 characters.
    const QByteArray verifier = randomText(48);
    const QByteArray state = randomText(16);

    QUrl url = m_config.authUrl;
    // Starts from the query already present in authUrl, so that setQuery() below does not drop
    // parameters configured there.
    QUrlQuery q(url);
    q.addQueryItem(QStringLiteral("client_id"), m_config.clientId);
    q.addQueryItem(QStringLiteral("redirect_uri"), redirect);
    q.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    if (!m_config.scope.isEmpty())
        q.addQueryItem(QStringLiteral("scope"), m_config.scope);
    q.addQueryItem(QStringLiteral("code_challenge"), QString::fromLatin1(challengeFor(verifier)));
    q.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    q.addQueryItem(QStringLiteral("state"), QString::fromLatin1(state));
    for (auto it = m_config.extraAuthParams.cbegin(); it != m_config.extraAuthParams.cend(); ++it)
        q.addQueryItem(it.key(), it.value());
    url.setQuery(q);

    if (openBrowser) {
        // The browser is opened from the GUI thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [url] { QDesktopServices::openUrl(url); },
                                  Qt::QueuedConnection);
    }
    if (urlReady)
        urlReady(url);

    // Wait for the browser to come back with the code.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    // The timer only quits the loop, so this initial value is what a time-out returns; the other
    // handlers overwrite it before they quit.
    int result = SN_ERR_TIMEOUT;
    QString code;
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // With loop as the context object, the connection ends when run() returns, although m_http
    // lives on. The lambda refers to local variables and must not outlast them.
    QObject::connect(&m_http, &SNHttp::aborted, &loop, [&] { result = SN_ERR_CANCELLED; loop.quit(); });
    QObject::connect(&server, &QTcpServer::newConnection, &loop, [&] {
        while (QTcpSocket *sock = server.nextPendingConnection()) {
            sock->setParent(&loop);
            QObject::connect(sock, &QTcpSocket::readyRead, &loop, [&, sock] {
                // peek() leaves the bytes in the buffer, so a request that arrives in pieces is
                // looked at from its start each time. Handling begins at the blank line after the
                // headers, or at 8192 bytes without one.
                const QByteArray head = sock->peek(8192);
                if (!head.contains("\r\n\r\n") && head.size() < 8192)
                    return;
                const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
                // In "GET /?code=abc&state=xyz HTTP/1.1" the second word holds the path and query.
                // A line without a second word gives an empty query, which cannot match the state.
                const QUrlQuery answer(line.size() > 1 ? QUrl(QString::fromLatin1(line[1])) : QUrl());
                // Only a request with this run's state ends the wait. Others, such as a browser
                // asking for an icon, get a 404 while the loop goes on.
                const bool ours = answer.queryItemValue(QStringLiteral("state")) == QString::fromLatin1(state);
                QByteArray page;
                if (ours && answer.hasQueryItem(QStringLiteral("code"))) {
                    // Taken in its plain form, for example 4%2Fa as 4/a; exchange() escapes it
                    // again for the form.
                    code = answer.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
                    result = SN_OK;
                    page = "Authorisation received. You may close this window.";
                } else if (ours) {
                    result = SN_ERR_PROFILE; // refused by the user or the service
                    page = "Authorisation was not granted. You may close this window.";
                } else {
                    page = "Not found.";
                }
                sock->write("HTTP/1.1 " + QByteArray(ours ? "200 OK" : "404 Not Found")
                            + "\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\nContent-Length: "
                            + QByteArray::number(page.size()) + "\r\n\r\n" + page);
                sock->disconnectFromHost();
                if (ours)
                    loop.quit();
            });
        }
    });
    limit.start(m_http.settings().authTimeoutMs);
    // An abort signalled before the handlers were connected would not reach the loop, so the flag
    // is checked before blocking.
    if (!m_http.cancelled())
        loop.exec();
    else
        result = SN_ERR_CANCELLED;
    server.close();
    if (result != SN_OK)
        return result;

    // The redirect_uri must repeat the one in the authorisation address, and code_verifier must be
    // the text behind code_challenge, or the service refuses the code.
    QList<QPair<QString, QString>> form{{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                        {QStringLiteral("code"), code},
                                        {QStringLiteral("redirect_uri"), redirect},
                                        {QStringLiteral("code_verifier"), QString::fromLatin1(verifier)}};
    return exchange(form, tokens);
}

int SNOAuthFlow::refresh(const QString &refreshToken, QVariantMap &tokens)
{
    if (refreshToken.isEmpty())
        return SN_ERR_PROFILE;
    if (m_config.clientId.isEmpty())
        return SN_ERR_NO_CLIENT;
    const int rc = exchange({{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                             {QStringLiteral("refresh_token"), refreshToken}},
                            tokens);
    // exchange() stores an empty refresh token when the answer has none. Putting the old one back
    // keeps the next refresh possible.
    if (rc == SN_OK && tokens.value(QStringLiteral("refresh_token")).toString().isEmpty())
        tokens.insert(QStringLiteral("refresh_token"), refreshToken);
    return rc;
}

int SNOAuthFlow::exchange(const QList<QPair<QString, QString>> &form, QVariantMap &tokens)
{
    QUrlQuery body;
    for (const auto &f : form)
        body.addQueryItem(f.first, f.second);
    body.addQueryItem(QStringLiteral("client_id"), m_config.clientId);
    if (!m_config.clientSecret.isEmpty())
        body.addQueryItem(QStringLiteral("client_secret"), m_config.clientSecret);
    // Form encoding: '+' and other reserved characters must be escaped.
    QByteArray encoded;
    // A value a+b goes out as a%2Bb, because a bare '+' in a form is read as a space.
    for (const auto &item : body.queryItems(QUrl::FullyDecoded)) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    const SNReply r = m_http.sendRetrying(
        "POST", m_config.tokenUrl,
        {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"}}, encoded);
    if (!r.ok()) {
        if (r.code == 0 && r.status >= 400 && r.status < 500)
            return SN_ERR_PROFILE; // invalid or revoked grant
        return r.failureCode();
    }
    const QJsonObject o = r.json();
    const QString access = o.value(QStringLiteral("access_token")).toString();
    // A successful status without an access token counts as a refused authorisation, and tokens
    // stays untouched.
    if (access.isEmpty())
        return SN_ERR_PROFILE;
    // The lifetime arrives in seconds and is stored as an absolute time in milliseconds. Without a
    // numeric expires_in, 3600 is assumed, so expires_at is now plus 3,600,000.
    const qint64 expiresIn = qint64(o.value(QStringLiteral("expires_in")).toDouble(3600));
    tokens.insert(QStringLiteral("access_token"), access);
    tokens.insert(QStringLiteral("refresh_token"), o.value(QStringLiteral("refresh_token")).toString());
    tokens.insert(QStringLiteral("expires_at"), QDateTime::currentMSecsSinceEpoch() + expiresIn * 1000);
    return SN_OK;
}
