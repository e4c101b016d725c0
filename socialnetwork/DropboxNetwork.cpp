// SPDX-License-Identifier: GPL-3.0-or-later
#include "DropboxNetwork.h"

#include "SNErrors.h"
#include "SNJob.h"
#include "SNSession.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

// Carries out the account check, browsing, folder creation, upload and revocation for Dropbox.
// Calls with JSON arguments go through rpc(), while file data goes through content(), which moves
// the arguments into a header. An upload hashes the file first, then sends it in one request or
// through an upload session, depending on its size. When an answer is lost, holds() compares that
// hash with what the service has at the target path, so a file that did arrive isn't sent again.
DropboxNetwork::DropboxNetwork() : SocialNetwork(QStringLiteral("dropboxOAuth"), QStringLiteral("DropboxOAuth")) {}

SNOAuthConfig DropboxNetwork::oauthConfig(const SNSettings &settings) const
{
    SNOAuthConfig c;
    c.authUrl = settings.dropboxAuthUrl;
    c.tokenUrl = settings.dropboxTokenUrl;
    c.clientId = parameter(QStringLiteral("consumer_key"));
    c.clientSecret = parameter(QStringLiteral("consumer_secrete"));
    // Makes Dropbox issue a refresh token along with the short-lived access token.
    c.extraAuthParams.insert(QStringLiteral("token_access_type"), QStringLiteral("offline"));
    return c;
}

QString DropboxNetwork::remotePath(const QString &folder)
{
    QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Dropbox names its root with an empty string and not with "/". So "/" gives "", and "a//b/"
    // gives "/a/b".
    return parts.isEmpty() ? QString() : QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

QByteArray DropboxNetwork::headerJson(const QJsonObject &o)
{
    // Header values must stay ASCII: escape everything else as \uXXXX.
    const QString text = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    QByteArray out;
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            out += char(c.unicode());
        else
            out += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    }
    return out;
}

SNReply DropboxNetwork::rpc(SNSession &session, const QString &endpoint, const QJsonObject &args)
{
    QUrl url = session.settings().dropboxApiUrl;
    url.setPath(url.path() + QStringLiteral("/2/") + endpoint);
    // Endpoints without parameters expect the JSON value null as their body, not an empty object.
    const QByteArray body = args.isEmpty() ? QByteArray("null") : QJsonDocument(args).toJson(QJsonDocument::Compact);
    return session.call("POST", url, {{"Content-Type", "application/json"}}, body);
}

SNReply DropboxNetwork::content(SNSession &session, const QString &endpoint, const QJsonObject &args,
                                const QByteArray &data, const SNHttp::Progress &progress)
{
    QUrl url = session.settings().dropboxContentUrl;
    url.setPath(url.path() + QStringLiteral("/2/") + endpoint);
    // Not retried here: the upload decides after asking the service what it holds.
    return session.call("POST", url,
                        {{"Content-Type", "application/octet-stream"}, {"Dropbox-API-Arg", headerJson(args)}},
                        data, progress, false);
}

void DropboxNetwork::runCheck(SNJob &job, SNSession &session)
{
    const SNReply r = rpc(session, QStringLiteral("users/get_current_account"), {});
    if (!r.ok()) {
        job.fail(r, r.checkFailureCode());
        return;
    }
    const QJsonObject o = r.json();
    QString name = o.value(QStringLiteral("email")).toString();
    // The display name stands in for a missing email. If both are empty the check still succeeds,
    // but the result carries no account entry.
    if (name.isEmpty())
        name = o.value(QStringLiteral("name")).toObject().value(QStringLiteral("display_name")).toString();
    session.rememberAccount(name, o.value(QStringLiteral("account_id")).toString());
    QVariantMap result;
    if (!name.isEmpty())
        result.insert(QStringLiteral("account"), name);
    job.finish(result);
}

int DropboxNetwork::runRevoke(SNSession &session)
{
    // Revoking the access token ends its refresh token too; an expired one is refreshed first.
    const SNReply r = rpc(session, QStringLiteral("auth/token/revoke"), {});
    return r.ok() ? SN_OK : r.failureCode();
}

void DropboxNetwork::runBrowse(SNJob &job, SNSession &session, const QString &folder)
{
    QList<DirEntry> entries;
    // The first page comes from list_folder and the following ones from the cursor it returns. The
    // entries are handed over after the last page, so an error on a later page fails the whole
    // listing and no partial one is shown.
    SNReply r = rpc(session, QStringLiteral("files/list_folder"), {{QStringLiteral("path"), remotePath(folder)}});
    for (;;) {
        if (!r.ok()) {
            job.fail(r);
            return;
        }
        const QJsonObject o = r.json();
        for (const QJsonValue &v : o.value(QStringLiteral("entries")).toArray()) {
            const QJsonObject e = v.toObject();
            DirEntry d;
            d.name = e.value(QStringLiteral("name")).toString();
            d.path = e.value(QStringLiteral("path_display")).toString();
            d.id = e.value(QStringLiteral("id")).toString();
            d.isFolder = e.value(QStringLiteral(".tag")).toString() == QLatin1String("folder");
            // Folders have no size in the answer and get 0.
            d.size = qint64(e.value(QStringLiteral("size")).toDouble());
            d.modified = QDateTime::fromString(e.value(QStringLiteral("server_modified")).toString(), Qt::ISODate);
            entries.append(d);
        }
        if (!o.value(QStringLiteral("has_more")).toBool())
            break;
        r = rpc(session, QStringLiteral("files/list_folder/continue"),
                {{QStringLiteral("cursor"), o.value(QStringLiteral("cursor"))}});
    }
    job.listed(entries);
}

void DropboxNetwork::runCreateDir(SNJob &job, SNSession &session, const QString &folder)
{
    // Dropbox creates the missing parents itself.
    const SNReply r = rpc(session, QStringLiteral("files/create_folder_v2"),
                          {{QStringLiteral("path"), remotePath(folder)}, {QStringLiteral("autorename"), false}});
    // With autorename off, a taken path is answered with 409 instead of a second folder under
    // another name. That conflict counts as success, so asking for the same folder twice does no
    // harm.
    const bool exists = r.code == 0 && r.status == 409 && r.body.contains("path/conflict");
    if (!r.ok() && !exists) {
        job.fail(r);
        return;
    }
    job.finish({{QStringLiteral("JobName"), QStringLiteral("DirCreate")}});
}

// Moves the read position to the end of the file, so a caller has to seek before it reads the
// data. A 10 MiB file is read as blocks of 4, 4 and 2 MiB; their three 32-byte digests are hashed
// again into 64 hex digits.
QByteArray DropboxNetwork::contentHash(QIODevice &file)
{
    // SHA-256 of the SHA-256 of every 4 MiB block, in hex: the service's content_hash.
    QByteArray blocks;
    file.seek(0);
    for (;;) {
        const QByteArray block = file.read(4 * 1024 * 1024);
        if (block.isEmpty())
            break;
        blocks += QCryptographicHash::hash(block, QCryptographicHash::Sha256);
    }
    return QCryptographicHash::hash(blocks, QCryptographicHash::Sha256).toHex();
}

// False also when the query itself fails, for example because nothing is at the path. When it
// returns true, metadata has the path_display and id fields that runUpload() reads from an
// upload's answer, so it can take that answer's place.
bool DropboxNetwork::holds(SNSession &session, const QString &path, const QByteArray &hash, SNReply &metadata)
{
    metadata = rpc(session, QStringLiteral("files/get_metadata"), {{QStringLiteral("path"), path}});
    return metadata.ok() && metadata.json().value(QStringLiteral("content_hash")).toString().toLatin1() == hash;
}

namespace {

// In these cases the request may or may not have been carried out, which is why the caller looks
// at the path before it repeats anything.
bool lostAnswer(const SNReply &r)
{
    return r.code == SN_ERR_NETWORK || r.code == SN_ERR_TIMEOUT;
}

bool sendAgain(const SNReply &r)
{
    return r.transient() || r.code == SN_ERR_TIMEOUT;
}

} // namespace

void DropboxNetwork::runUpload(SNJob &job, SNSession &session, const SNUploadRequest &request)
{
    QFile file(request.path);
    if (!file.open(QIODevice::ReadOnly)) {
        job.fail(SN_ERR_BAD_ARGUMENT);
        return;
    }
    const qint64 total = file.size();
    // For the root folder remotePath() is empty, so the target is still "/title" with a single
    // slash.
    const QString target = remotePath(request.folder) + QLatin1Char('/') + request.title;
    // A different file already at the target is kept, and Dropbox stores the new one under a
    // changed name. The final path must therefore be taken from the answer and not from target.
    const QJsonObject commit{{QStringLiteral("path"), target},
                             {QStringLiteral("mode"), QStringLiteral("add")},
                             {QStringLiteral("autorename"), true},
                             {QStringLiteral("mute"), false}};
    const QByteArray hash = contentHash(file);
    const SNSettings &s = session.settings();
    // Sending the same bytes to the same path again stores nothing new (the service sees
    // identical contents, not a conflict), so uploads may be sent twice; after a lost answer
    // the service is asked what it holds at the path before anything is sent again.
    SNReply r;
    int failures = 0;
    // A file of exactly the threshold size still goes in one request. This branch holds the whole
    // file in memory; the session below holds one chunk at a time.
    if (total <= s.largeFileThreshold) {
        file.seek(0);
        const QByteArray data = file.readAll();
        for (;;) {
            r = content(session, QStringLiteral("files/upload"), commit, data,
                        [&](qint64 sent) { job.progressBytes(sent, total); });
            if (r.ok())
                break;
            SNReply held;
            if (lostAnswer(r) && holds(session, target, hash, held)) {
                r = held;
                break;
            }
            // The order matters: backoff() is reached only if the error is worth repeating and a
            // try is left. With retries at 3, the file is sent at most four times.
            if (!sendAgain(r) || ++failures > s.retries || !session.http().backoff(failures - 1, r))
                break;
        }
    } else {
        QString sessionId;
        qint64 offset = 0;
        while (true) {
            // The finish request carries no data; it follows once all bytes are accepted. With 10
            // MiB and chunks of 4 MiB the steps are start with 4, append 4, append 2, then finish
            // at offset 10 MiB.
            const bool last = offset >= total;
            QByteArray chunk;
            if (!last) {
                // Sought on each pass, because a repeated step or a corrected offset has to read
                // from another place than where the last read stopped.
                file.seek(offset);
                chunk = file.read(s.chunkSize);
            }
            const qint64 base = offset;
            const SNHttp::Progress prog = [&](qint64 sent) { job.progressBytes(base + sent, total); };
            const QJsonObject cursor{{QStringLiteral("session_id"), sessionId}, {QStringLiteral("offset"), offset}};
            // An empty session id means that no start has been answered yet, so a failed start is
            // simply repeated as a start.
            if (sessionId.isEmpty())
                r = content(session, QStringLiteral("files/upload_session/start"), {{QStringLiteral("close"), false}}, chunk, prog);
            else if (!last)
                r = content(session, QStringLiteral("files/upload_session/append_v2"),
                            {{QStringLiteral("cursor"), cursor}, {QStringLiteral("close"), false}}, chunk, prog);
            else
                r = content(session, QStringLiteral("files/upload_session/finish"),
                            {{QStringLiteral("cursor"), cursor}, {QStringLiteral("commit"), commit}}, QByteArray(), prog);
            if (r.ok()) {
                if (last)
                    break;
                if (sessionId.isEmpty())
                    sessionId = r.json().value(QStringLiteral("session_id")).toString();
                // Moves on only after an accepted request. The failure count begins again at 0, so
                // the retries apply to each chunk and not to the whole file.
                offset += chunk.size();
                failures = 0;
                continue;
            }
            // The service tells where it stands after a lost answer: go on from there.
            const QJsonObject err = r.json().value(QStringLiteral("error")).toObject();
            // Going on at the corrected offset needs no waiting, but it counts as a failure so
            // that repeated corrections can't loop for ever. If the service already holds 8 MiB
            // when the chunk at 4 MiB is repeated, sending resumes at 8 MiB.
            if (r.code == 0 && r.status == 409
                && err.value(QStringLiteral(".tag")).toString() == QLatin1String("incorrect_offset")
                && ++failures <= s.retries + 1) {
                offset = qint64(err.value(QStringLiteral("correct_offset")).toDouble());
                continue;
            }
            // A finish whose answer was lost may have committed the file: a second finish
            // then finds no session. What is stored at the path tells.
            const bool noSession = r.code == 0 && r.status == 409 && r.reason().contains(QLatin1String("not_found"));
            SNReply held;
            if (last && (lostAnswer(r) || noSession) && holds(session, target, hash, held)) {
                // From here on the metadata is treated as the upload's own answer, and r.ok()
                // holds below.
                r = held;
                break;
            }
            // Offset and session id are unchanged here, so the next pass repeats the same step.
            if (!sendAgain(r) || ++failures > s.retries || !session.http().backoff(failures - 1, r))
                break;
        }
    }
    if (!r.ok()) {
        job.fail(r);
        return;
    }
    // The last callback may have stopped short of the total, for instance when the file was found
    // stored after a lost answer.
    job.progressBytes(total, total);
    const QJsonObject o = r.json();
    const QString remote = o.value(QStringLiteral("path_display")).toString();
    job.uploadDone(request.path, remote,
                   {{QStringLiteral("JobName"), QStringLiteral("Upload")},
                    {QStringLiteral("path"), remote},
                    {QStringLiteral("id"), o.value(QStringLiteral("id")).toString()}});
}
