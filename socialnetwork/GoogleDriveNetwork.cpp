// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoogleDriveNetwork.h"

#include "GoogleUpload.h"
#include "SNErrors.h"
#include "SNJob.h"
#include "SNSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {
// Carries out the account check, browsing, folder creation, upload and revocation for Google
// Drive. Drive finds things by id, so resolve() turns a folder path into an id level by level,
// listing each parent with children() and, where asked to, adding missing levels with
// createFolder(). Browsing, folder creation and upload all begin with that step and stop if it
// fails. The file data itself is sent by GoogleUpload. The folder MIME type below serves both to
// recognise folders and to create them.
const QString kFolderMime = QStringLiteral("application/vnd.google-apps.folder");
}

GoogleDriveNetwork::GoogleDriveNetwork() : SocialNetwork(QStringLiteral("googledrive"), QStringLiteral("Googledrive")) {}

// Reads the client id and secret from the network passed in and takes the scope from the caller,
// so it isn't tied to the Drive network.
SNOAuthConfig GoogleDriveNetwork::googleConfig(const SocialNetwork &network, const SNSettings &settings,
                                               const QString &scope)
{
    SNOAuthConfig c;
    c.authUrl = settings.googleAuthUrl;
    c.tokenUrl = settings.googleTokenUrl;
    c.clientId = network.parameter(QStringLiteral("clientID"));
    c.clientSecret = network.parameter(QStringLiteral("clientSecret"));
    c.scope = scope;
    // "redirectURI" (the out-of-band value) is not used: the code always comes back to the
    // loopback listener, since the services no longer serve out-of-band redirects.
    c.extraAuthParams.insert(QStringLiteral("access_type"), QStringLiteral("offline"));
    // Google may leave out the refresh token when the user has agreed before; asking for consent
    // again makes it send one each time.
    c.extraAuthParams.insert(QStringLiteral("prompt"), QStringLiteral("consent"));
    return c;
}

QUrl GoogleDriveNetwork::apiUrl(const SNSettings &settings, const QString &path)
{
    QUrl url = settings.googleApiUrl;
    // Appends to the configured path instead of replacing it, so a base address with a path of its
    // own keeps it.
    url.setPath(url.path() + path);
    return url;
}

SNOAuthConfig GoogleDriveNetwork::oauthConfig(const SNSettings &settings) const
{
    // This scope covers only files and folders that the program created or that were opened with
    // it. A folder the user made elsewhere doesn't show up in children(), so resolve() treats it
    // as missing.
    return googleConfig(*this, settings, QStringLiteral("https://www.googleapis.com/auth/drive.file"));
}

int GoogleDriveNetwork::revokeGoogle(SNSession &session)
{
    const QVariantMap tokens = session.tokens();
    // The refresh token is preferred because revoking it ends the access tokens issued from it as
    // well. The access token is used if there is no refresh token.
    QString token = tokens.value(QStringLiteral("refresh_token")).toString();
    if (token.isEmpty())
        token = tokens.value(QStringLiteral("access_token")).toString();
    // Tokens can contain characters such as "/" that have to be escaped in a form body.
    const QByteArray body = "token=" + QUrl::toPercentEncoding(token);
    const SNReply r = session.http().send("POST", session.settings().googleRevokeUrl,
                                          {{"Content-Type", "application/x-www-form-urlencoded"}}, body);
    return r.ok() ? SN_OK : r.failureCode();
}

int GoogleDriveNetwork::runRevoke(SNSession &session)
{
    return revokeGoogle(session);
}

void GoogleDriveNetwork::runCheck(SNJob &job, SNSession &session)
{
    QUrl url = apiUrl(session.settings(), QStringLiteral("/drive/v3/about"));
    // Drive refuses this request unless it names the fields it wants.
    url.setQuery(QStringLiteral("fields=user"));
    const SNReply r = session.call("GET", url, {}, {});
    if (!r.ok()) {
        job.fail(r, r.checkFailureCode());
        return;
    }
    const QJsonObject user = r.json().value(QStringLiteral("user")).toObject();
    QString name = user.value(QStringLiteral("emailAddress")).toString();
    if (name.isEmpty())
        name = user.value(QStringLiteral("displayName")).toString();
    session.rememberAccount(name, user.value(QStringLiteral("permissionId")).toString());
    QVariantMap result;
    if (!name.isEmpty())
        result.insert(QStringLiteral("account"), name);
    job.finish(result);
}

// Appends to out and doesn't clear it. If a later page fails, the entries of the earlier pages are
// still in it, so the return code has to be checked before the list is used.
int GoogleDriveNetwork::children(SNSession &session, const QString &parentId, bool foldersOnly, QList<DirEntry> &out)
{
    QString pageToken;
    do {
        QUrl url = apiUrl(session.settings(), QStringLiteral("/drive/v3/files"));
        QUrlQuery q;
        QString filter = QStringLiteral("'%1' in parents and trashed = false").arg(parentId);
        if (foldersOnly)
            filter += QStringLiteral(" and mimeType = '%1'").arg(kFolderMime);
        q.addQueryItem(QStringLiteral("q"), filter);
        // nextPageToken has to be named here; without it the answer would lack the token and the
        // loop would end after the first page.
        q.addQueryItem(QStringLiteral("fields"), QStringLiteral("nextPageToken,files(id,name,mimeType,size,modifiedTime)"));
        q.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("1000"));
        if (!pageToken.isEmpty())
            q.addQueryItem(QStringLiteral("pageToken"), pageToken);
        url.setQuery(q);
        const SNReply r = session.call("GET", url, {}, {});
        if (!r.ok())
            return r.failureCode();
        const QJsonObject o = r.json();
        for (const QJsonValue &v : o.value(QStringLiteral("files")).toArray()) {
            const QJsonObject f = v.toObject();
            DirEntry d;
            d.name = f.value(QStringLiteral("name")).toString();
            d.id = f.value(QStringLiteral("id")).toString();
            d.isFolder = f.value(QStringLiteral("mimeType")).toString() == kFolderMime;
            // Drive sends the size as a string, not a number. Folders have none and get 0.
            d.size = f.value(QStringLiteral("size")).toString().toLongLong();
            d.modified = QDateTime::fromString(f.value(QStringLiteral("modifiedTime")).toString(), Qt::ISODate);
            out.append(d);
        }
        pageToken = o.value(QStringLiteral("nextPageToken")).toString();
    } while (!pageToken.isEmpty());
    return SN_OK;
}

// An empty path, or one of slashes alone, gives the root. On failure id is left at the last level
// that was found, so it's valid only with SN_OK.
int GoogleDriveNetwork::resolve(SNSession &session, const QString &folder, bool create, QString &id, bool *notFound)
{
    id = QStringLiteral("root");
    if (notFound)
        *notFound = false;
    for (const QString &level : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QList<DirEntry> entries;
        const int rc = children(session, id, true, entries);
        if (rc != SN_OK)
            return rc;
        QString found;
        // Drive allows several folders of the same name under one parent. With no break here, the
        // last one listed is taken.
        for (const DirEntry &e : entries)
            if (e.name == level)
                found = e.id;
        // Runs only if no exact match was found, and takes the first hit: "videos" picks an
        // existing "Videos" instead of adding a second folder beside it.
        for (int i = 0; found.isEmpty() && i < entries.size(); ++i)
            if (entries[i].name.compare(level, Qt::CaseInsensitive) == 0)
                found = entries[i].id;
        if (found.isEmpty()) {
            if (!create) {
                // The same error code can come from other failures, so this flag is what tells a
                // caller that the folder just isn't there.
                if (notFound)
                    *notFound = true;
                return SN_ERR_SERVICE;
            }
            // The new folder becomes the parent for the next level. For "a/b/c" with only "a"
            // present, "b" is made in "a" and then "c" in "b".
            const int made = createFolder(session, level, id, found);
            if (made != SN_OK)
                return made;
        }
        id = found;
    }
    return SN_OK;
}

int GoogleDriveNetwork::createFolder(SNSession &session, const QString &name, const QString &parentId, QString &id)
{
    // The folder's id is chosen before it is created, so that a request sent twice (by Qt's
    // HTTP layer on a dropped connection, or by the retry) makes one folder: the second gets
    // 409 for an id that is taken, and the folder is there.
    QUrl idsUrl = apiUrl(session.settings(), QStringLiteral("/drive/v3/files/generateIds"));
    idsUrl.setQuery(QStringLiteral("count=1&space=drive&type=files"));
    const SNReply ids = session.call("GET", idsUrl, {}, {});
    if (!ids.ok())
        return ids.failureCode();
    // An empty or missing list gives an empty string here, which the next check turns into an
    // error.
    id = ids.json().value(QStringLiteral("ids")).toArray().first().toString();
    if (id.isEmpty())
        return SN_ERR_SERVICE;
    QUrl url = apiUrl(session.settings(), QStringLiteral("/drive/v3/files"));
    url.setQuery(QStringLiteral("fields=id"));
    const QJsonObject meta{{QStringLiteral("id"), id},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("mimeType"), kFolderMime},
                           {QStringLiteral("parents"), QJsonArray{parentId}}};
    const SNReply r = session.call("POST", url, {{"Content-Type", "application/json; charset=UTF-8"}},
                                   QJsonDocument(meta).toJson(QJsonDocument::Compact));
    if (r.ok() || (r.code == 0 && r.status == 409))
        return SN_OK;
    // Other errors mean that the service did answer and refused, so a second try is left out.
    if (r.code != SN_ERR_NETWORK && r.code != SN_ERR_TIMEOUT)
        return r.failureCode();
    // No answer: look whether it was made before trying again under the same id.
    QList<DirEntry> entries;
    // If this listing fails too, the code goes on to the second request, which the fixed id keeps
    // from making a duplicate.
    if (children(session, parentId, true, entries) == SN_OK)
        for (const DirEntry &e : entries)
            if (e.id == id)
                return SN_OK;
    const SNReply again = session.call("POST", url, {{"Content-Type", "application/json; charset=UTF-8"}},
                                       QJsonDocument(meta).toJson(QJsonDocument::Compact));
    return again.ok() || (again.code == 0 && again.status == 409) ? SN_OK : again.failureCode();
}

void GoogleDriveNetwork::runBrowse(SNJob &job, SNSession &session, const QString &folder)
{
    QString id;
    // A folder that doesn't exist fails the listing and isn't created by browsing.
    int rc = resolve(session, folder, false, id);
    QList<DirEntry> entries;
    if (rc == SN_OK)
        rc = children(session, id, false, entries);
    if (rc != SN_OK) {
        job.fail(rc);
        return;
    }
    job.listed(entries);
}

void GoogleDriveNetwork::runCreateDir(SNJob &job, SNSession &session, const QString &folder)
{
    QString id;
    // Levels that exist are reused, so repeating the job gives the id of the same folder. For an
    // empty path that is the root.
    const int rc = resolve(session, folder, true, id);
    if (rc != SN_OK) {
        job.fail(rc);
        return;
    }
    job.finish({{QStringLiteral("JobName"), QStringLiteral("DirCreate")}, {QStringLiteral("id"), id}});
}

void GoogleDriveNetwork::runUpload(SNJob &job, SNSession &session, const SNUploadRequest &request)
{
    QString parent;
    // Missing folders are created before the upload starts, and they stay even if the upload then
    // fails.
    const int rc = resolve(session, request.folder, true, parent);
    if (rc != SN_OK) {
        job.fail(rc);
        return;
    }
    // Drive doesn't require unique names, so a file with the same title in that folder is neither
    // replaced nor reported as a conflict.
    QJsonObject meta{{QStringLiteral("name"), request.title}, {QStringLiteral("parents"), QJsonArray{parent}}};
    if (!request.description.isEmpty())
        meta.insert(QStringLiteral("description"), request.description);
    QUrl url = apiUrl(session.settings(), QStringLiteral("/upload/drive/v3/files"));
    url.setQuery(QStringLiteral("fields=id,name"));
    // The job is handed on together with the request, and nothing is reported to it here after
    // this call.
    GoogleUpload::run(job, session, url, meta, request.path);
}
