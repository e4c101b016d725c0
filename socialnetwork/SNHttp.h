// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SNSettings.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <functional>

class SNJob;

using SNHeaders = QList<QPair<QByteArray, QByteArray>>;

struct SNReply
{
    int code = 0;       // 0: an HTTP answer arrived; else SN_ERR_TIMEOUT, SN_ERR_NETWORK, SN_ERR_CANCELLED
    int status = 0;     // HTTP status
    QByteArray body;
    SNHeaders headers;  // names in lower case

    QByteArray header(const QByteArray &lowerName) const;
    QJsonObject json() const;
    bool ok() const { return code == 0 && status >= 200 && status < 300; }
    // Worth sending again: 429, 5xx, a rate-limit 403 or a dropped connection.
    bool transient() const;
    // The library's code for a failed request; an account check reads any other 4xx as a
    // refused authorisation (checkFailureCode).
    int failureCode() const;
    int checkFailureCode() const;
    // The service's own reason ("quotaExceeded", "path/insufficient_space/..."), for the log.
    QString reason() const;
    bool quotaExceeded() const;
    bool rateLimited() const;
};

// Blocking HTTP on the job's thread: each call runs a local event loop until the answer,
// the time-out (no byte moved for timeoutMs) or the job's cancel.
class SNHttp : public QObject
{
    Q_OBJECT
public:
    using Progress = std::function<void(qint64 sent)>;

    SNHttp(SNJob &job, const SNSettings &settings);
    ~SNHttp() override;

    SNReply send(const QByteArray &verb, const QUrl &url, const SNHeaders &headers,
                 const QByteArray &body, const Progress &progress = {});
    // Retries transient failures with a growing pause, at most settings().retries times.
    SNReply sendRetrying(const QByteArray &verb, const QUrl &url, const SNHeaders &headers,
                         const QByteArray &body, const Progress &progress = {});
    // Pause before retry number attempt (0-based); false when cancelled.
    bool backoff(int attempt, const SNReply &reply);
    bool pause(int ms);
    bool cancelled() const;
    // Whether a redirect from one address to the next is followed: never from https to
    // anything else, and for a request carrying an authorisation only within its origin.
    static bool redirectAllowed(const QUrl &from, const QUrl &to, bool authorised);
    const SNSettings &settings() const { return m_settings; }

public slots:
    void abortNow();

signals:
    void aborted();

private:
    SNJob &m_job;
    SNSettings m_settings;
    QNetworkAccessManager m_nam;
};
