// SPDX-License-Identifier: GPL-3.0-or-later
#include "SNHttp.h"

#include "SNErrors.h"
#include "SNJob.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

// Sends HTTP requests synchronously and sorts their outcomes into the library's codes. send() runs
// one request in a local event loop and fills an SNReply, whose code covers transport failures and
// whose status and body carry the service's answer. sendRetrying() repeats it while the reply is
// transient(), waiting in backoff() between tries. Cancelling works through two channels: the
// job's flag, checked before and after each wait, and the aborted signal, which ends a wait in
// progress.
QByteArray SNReply::header(const QByteArray &lowerName) const
{
    for (const auto &h : headers)
        if (h.first == lowerName)
            return h.second;
    return {};
}

// A body that is not a JSON object gives an empty one, so lookups on it return empty values
// instead of failing.
QJsonObject SNReply::json() const
{
    return QJsonDocument::fromJson(body).object();
}

// Goes from the most specific field to the least, and returns an empty string when none is
// present.
QString SNReply::reason() const
{
    // Google: {"error": {"errors": [{"reason": ...}], "status": ...}}; Dropbox: {"error_summary": ...}.
    const QJsonObject o = json();
    const QJsonValue error = o.value(QStringLiteral("error"));
    if (error.isObject()) {
        const QJsonObject e = error.toObject();
        const QString first = e.value(QStringLiteral("errors")).toArray().first().toObject()
                                  .value(QStringLiteral("reason")).toString();
        if (!first.isEmpty())
            return first;
        if (e.contains(QStringLiteral("status")))
            return e.value(QStringLiteral("status")).toString();
    }
    if (o.contains(QStringLiteral("error_summary")))
        return o.value(QStringLiteral("error_summary")).toString();
    // The plain form used by OAuth token endpoints, such as {"error": "invalid_grant"}.
    if (error.isString())
        return error.toString();
    return {};
}

bool SNReply::quotaExceeded() const
{
    if (code != 0)
        return false;
    const QString why = reason();
    if (status == 403)
        return why == QLatin1String("quotaExceeded") || why == QLatin1String("dailyLimitExceeded")
               || why == QLatin1String("uploadLimitExceeded") || why == QLatin1String("storageQuotaExceeded");
    // The summary is a path of tags with the reason somewhere inside, hence contains() and not an
    // exact match.
    return status == 409 && why.contains(QLatin1String("insufficient_space"));
}

bool SNReply::rateLimited() const
{
    if (code != 0)
        return false;
    if (status == 429)
        return true;
    // A 403 may also mean missing permission, so only the reason can mark it as a rate limit; 429
    // needs no such look.
    const QString why = reason();
    return status == 403 && (why == QLatin1String("rateLimitExceeded") || why == QLatin1String("userRateLimitExceeded"));
}

// A time-out is not counted here, so sendRetrying() returns it at once; GoogleUpload adds it for
// itself because it can ask the session how far it got.
bool SNReply::transient() const
{
    if (code == SN_ERR_NETWORK)
        return true;
    return code == 0 && (rateLimited() || status >= 500);
}

// Meant for replies that already failed. The order matters, as quota and rate limits also arrive
// as 403: with "userRateLimitExceeded" it gives SN_ERR_RATE_LIMIT, with an unknown reason
// SN_ERR_PROFILE. A 503 gives SN_ERR_NETWORK and a 404 SN_ERR_SERVICE.
int SNReply::failureCode() const
{
    if (code != 0)
        return code;
    if (quotaExceeded())
        return SN_ERR_QUOTA;
    if (rateLimited())
        return SN_ERR_RATE_LIMIT;
    if (status == 401 || status == 403)
        return SN_ERR_PROFILE;
    if (status >= 500)
        return SN_ERR_NETWORK;
    return SN_ERR_SERVICE;
}

// For account checks, where a plain refusal such as 400 counts as an authorisation problem. Quota,
// rate limit and network codes pass through unchanged.
int SNReply::checkFailureCode() const
{
    const int rc = failureCode();
    if (rc == SN_ERR_SERVICE && status >= 400 && status < 500)
        return SN_ERR_PROFILE;
    return rc;
}

bool SNHttp::redirectAllowed(const QUrl &from, const QUrl &to, bool authorised)
{
    const bool secureFrom = from.scheme() == QLatin1String("https");
    if (secureFrom && to.scheme() != QLatin1String("https"))
        return false;
    if (!authorised)
        return to.scheme() == QLatin1String("https") || to.scheme() == QLatin1String("http");
    // The bearer token goes only where it was meant to: the same scheme, host and port.
    const int defaultPort = secureFrom ? 443 : 80;
    return from.scheme() == to.scheme() && from.host().compare(to.host(), Qt::CaseInsensitive) == 0
        && from.port(defaultPort) == to.port(defaultPort);
}

SNHttp::SNHttp(SNJob &job, const SNSettings &settings) : m_job(job), m_settings(settings)
{
    // With this policy Qt follows a redirect only after redirectAllowed is emitted, which send()
    // does once the target has passed the check.
    m_nam.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    m_job.attachHttp(this);
}

SNHttp::~SNHttp()
{
    m_job.detachHttp(this);
}

bool SNHttp::cancelled() const
{
    return m_job.isCancelled();
}

void SNHttp::abortNow()
{
    // Ends the loop of a running send() or pause(). With neither running nothing listens, and the
    // cancelled() tests stop the next step.
    emit aborted();
}

SNReply SNHttp::send(const QByteArray &verb, const QUrl &url, const SNHeaders &headers,
                     const QByteArray &body, const Progress &progress)
{
    SNReply out;
    if (cancelled()) {
        out.code = SN_ERR_CANCELLED;
        return out;
    }
    QNetworkRequest req(url);
    for (const auto &h : headers)
        req.setRawHeader(h.first, h.second);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("ZeltSocial/1.0"));

    QNetworkReply *reply = m_nam.sendCustomRequest(req, verb, body);
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    // Restarted on upload and download progress, so this limits the silence between two signs of
    // life, not the whole transfer.
    idle.setInterval(m_settings.timeoutMs);
    bool timedOut = false;
    bool aborted = false;
    bool refusedRedirect = false;
    const bool authorised = req.hasRawHeader("Authorization");
    // Follows each hop, because a relative target must be resolved against the address that sent
    // it, not the first one.
    QUrl current = url;
    connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl &target) {
        const QUrl next = current.resolved(target);
        if (redirectAllowed(current, next, authorised)) {
            current = next;
            emit reply->redirectAllowed();
        } else {
            refusedRedirect = true;
            reply->abort();
        }
    });
    connect(&idle, &QTimer::timeout, &loop, [&] { timedOut = true; reply->abort(); });
    // Using the loop as context makes the slot run in this thread even when the signal is emitted
    // from another, and drops the connection when send() returns.
    connect(this, &SNHttp::aborted, &loop, [&] { aborted = true; reply->abort(); });
    connect(reply, &QNetworkReply::uploadProgress, &loop, [&](qint64 sent, qint64) {
        idle.start();
        if (progress)
            progress(sent);
    });
    connect(reply, &QNetworkReply::downloadProgress, &loop, [&] { idle.start(); });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start();
    // A reply that finished already will not signal again, and the loop would then never quit.
    if (!reply->isFinished())
        loop.exec();

    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        out.body = reply->readAll();
    // Lower-cased because header() compares names exactly.
    for (const auto &pair : reply->rawHeaderPairs())
        out.headers.append({pair.first.toLower(), pair.second});
    // Each abort looks alike to Qt, so the flags tell the cause, with cancelling first. An HTTP
    // error such as 404 leaves code at 0, since a status did arrive.
    if (aborted || cancelled())
        out.code = SN_ERR_CANCELLED;
    else if (refusedRedirect)
        out.code = SN_ERR_REDIRECT;
    else if (timedOut)
        out.code = SN_ERR_TIMEOUT;
    else if (out.status == 0)
        out.code = reply->error() == QNetworkReply::TimeoutError ? SN_ERR_TIMEOUT : SN_ERR_NETWORK;
    delete reply;
    return out;
}

SNReply SNHttp::sendRetrying(const QByteArray &verb, const QUrl &url, const SNHeaders &headers,
                             const QByteArray &body, const Progress &progress)
{
    for (int attempt = 0;; ++attempt) {
        SNReply r = send(verb, url, headers, body, progress);
        // With retries = 2 a request is sent at most three times, and the last reply is returned
        // as it is.
        if (!r.transient() || attempt >= m_settings.retries)
            return r;
        if (!backoff(attempt, r)) {
            r.code = SN_ERR_CANCELLED;
            return r;
        }
    }
}

bool SNHttp::backoff(int attempt, const SNReply &reply)
{
    // Doubles per attempt: a base of 500 ms gives 500, 1000, 2000. The shift stops at 10 to keep
    // the value in range.
    qint64 ms = qint64(m_settings.backoffMs) << qMin(attempt, 10);
    bool ok = false;
    const int retryAfter = reply.header("retry-after").toInt(&ok);
    // Retry-After can only lengthen the wait. Its date form does not parse as a number and is
    // ignored.
    if (ok && retryAfter >= 0)
        ms = qMax<qint64>(ms, qint64(retryAfter) * 1000);
    // No wait exceeds a minute: a Retry-After of 120 still gives 60000 ms.
    return pause(int(qMin<qint64>(ms, 60000)));
}

// Returns false when the job was cancelled before or during the wait; zero or less skips the wait.
bool SNHttp::pause(int ms)
{
    if (cancelled())
        return false;
    if (ms > 0) {
        QEventLoop loop;
        // Precise: a coarse timer may end up to 5 % early, before a Retry-After has passed.
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        connect(this, &SNHttp::aborted, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !cancelled();
}
