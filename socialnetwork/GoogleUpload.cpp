// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoogleUpload.h"

#include "SNErrors.h"
#include "SNJob.h"
#include "SNSession.h"

#include <QFile>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QUrlQuery>

QString GoogleUpload::mimeType(const QString &path)
{
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
}

qint64 GoogleUpload::committed(const QByteArray &range)
{
    // "bytes=0-N": N + 1 bytes are stored; no header: none.
    const int dash = range.lastIndexOf('-');
    if (dash < 0)
        return 0;
    bool ok = false;
    const qint64 last = range.mid(dash + 1).toLongLong(&ok);
    return ok ? last + 1 : 0;
}

namespace {

// Worth asking the session where it stands and going on: the service keeps what it received.
bool resumable(const SNReply &r)
{
    return r.transient() || r.code == SN_ERR_TIMEOUT;
}

bool stored(const SNReply &r)
{
    return r.code == 0 && (r.status == 200 || r.status == 201);
}

} // namespace

void GoogleUpload::run(SNJob &job, SNSession &session, const QUrl &endpoint, const QJsonObject &metadata,
                       const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        job.fail(SN_ERR_BAD_ARGUMENT);
        return;
    }
    const qint64 total = file.size();
    const QByteArray mime = mimeType(path).toLatin1();
    const QByteArray meta = QJsonDocument(metadata).toJson(QJsonDocument::Compact);
    const SNSettings &s = session.settings();
    QUrl url = endpoint;
    QUrlQuery q(url);
    q.addQueryItem(QStringLiteral("uploadType"), QStringLiteral("resumable"));
    url.setQuery(q);

    // Every upload, small ones too, goes through a resumable session: opening one stores
    // nothing, so it is safe to send again, and after a lost answer the session's status
    // tells whether the file was stored. A one-shot upload sent twice makes two files.
    int failures = 0;
    SNReply r;
    for (;;) {
        r = session.call("POST", url,
                         {{"Content-Type", "application/json; charset=UTF-8"},
                          {"X-Upload-Content-Type", mime},
                          {"X-Upload-Content-Length", QByteArray::number(total)}},
                         meta, {}, false);
        if (r.ok() || !resumable(r) || ++failures > s.retries)
            break;
        if (!session.http().backoff(failures - 1, r)) {
            r.code = SN_ERR_CANCELLED;
            break;
        }
    }
    const QUrl sessionUrl(QString::fromLatin1(r.header("location")));
    if (r.ok() && !sessionUrl.isValid())
        r.status = 502;
    qint64 offset = 0;
    failures = 0;
    while (r.ok() && sessionUrl.isValid()) {
        file.seek(offset);
        const QByteArray chunk = file.read(s.chunkSize);
        const QByteArray range = total == 0 ? QByteArray("bytes */0")
                                            : "bytes " + QByteArray::number(offset) + '-'
                                                  + QByteArray::number(offset + chunk.size() - 1) + '/'
                                                  + QByteArray::number(total);
        const qint64 base = offset;
        r = session.call("PUT", sessionUrl, {{"Content-Range", range}}, chunk,
                         [&](qint64 sent) { job.progressBytes(base + sent, total); }, false);
        if (stored(r))
            break;
        if (r.code == 0 && r.status == 308) {
            offset = committed(r.header("range"));
            failures = 0;
            r.status = 200; // keep looping
            continue;
        }
        if (!resumable(r) || ++failures > s.retries)
            break;
        if (!session.http().backoff(failures - 1, r)) {
            r.code = SN_ERR_CANCELLED;
            break;
        }
        // Ask how much arrived (all of it, if only the answer was lost), then go on from there.
        const SNReply status = session.call("PUT", sessionUrl, {{"Content-Range", "bytes */" + QByteArray::number(total)}},
                                            QByteArray(), {}, false);
        if (stored(status)) {
            r = status;
            break;
        }
        if (status.code == 0 && status.status == 308)
            offset = committed(status.header("range"));
        else if (!resumable(status)) {
            r = status;
            break;
        }
        r.status = 200;
        r.code = 0;
    }
    if (!stored(r)) {
        job.fail(r);
        return;
    }
    job.progressBytes(total, total);
    const QString id = r.json().value(QStringLiteral("id")).toString();
    job.uploadDone(path, id, {{QStringLiteral("JobName"), QStringLiteral("Upload")}, {QStringLiteral("id"), id}});
}
