// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceEmulator.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

// One parsed HTTP request. The head is filled in by onRead() first, the body when all its bytes
// have arrived.
struct Request
{
    QByteArray method;
    QUrl url;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

// What a handler answers. The headers leave out Content-Length and Connection, which onRead() adds
// when it writes the answer.
struct Response
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    static Response json(int status, const QJsonObject &o)
    {
        Response r;
        r.status = status;
        r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
        r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        return r;
    }
};

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 307: return "Temporary Redirect";
    // Google's resumable uploads use 308 to say "send more", not as the standard's Permanent
    // Redirect.
    case 308: return "Resume Incomplete";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 429: return "Too Many Requests";
    default: return status >= 500 ? "Server Error" : "Status";
    }
}

// Serves both ways in driveList(): looked for in the client's filter and reported as the type of
// the folders found.
const QString kFolderMime = QStringLiteral("application/vnd.google-apps.folder");

} // namespace

// Parser state of one connection, kept between readyRead signals because a request may arrive in
// pieces. While haveHead is true, the head is already gone from buf, and req and length describe
// the body still being collected.
struct Conn
{
    QByteArray buf;
    bool haveHead = false;
    Request req;
    qint64 length = 0;
    bool stalled = false;
};

// The HTTP server behind ServiceEmulator. It lives in the emulator's thread and works directly on
// the emulator's members. Since the test's thread reads and changes the same members, onRead()
// takes m_mutex around each use, and the handlers below run with it held and must not lock it
// again.
class EmulatorWorker : public QObject
{
    Q_OBJECT
public:
    explicit EmulatorWorker(ServiceEmulator &e) : m_e(e) {}

public slots:
    // Has to run in the worker's thread, so that the server and its sockets get their events
    // there; the constructor therefore invokes it through the event queue. Port 0 lets the system
    // pick a free port, which is returned.
    quint16 listen()
    {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server->nextPendingConnection()) {
                s->setParent(this);
                m_conns.insert(s, Conn());
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onRead(s); });
                // Also runs from within abort(), so the Conn entry can vanish in the middle of
                // onRead().
                connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    m_conns.remove(s);
                    s->deleteLater();
                });
            }
        });
        m_server->listen(QHostAddress::LocalHost, 0);
        return m_server->serverPort();
    }

private:
    // A fault for this path, consumed when it matches.
    bool takeFault(const QString &path, ServiceEmulator::Fault::Kind kind, ServiceEmulator::Fault *out)
    {
        // Faults are tried in the order they were added, and the first match wins. The caller
        // holds m_mutex and passes the method with the path, as in "PUT /upload/session/s4".
        for (int i = 0; i < m_e.m_faults.size(); ++i) {
            ServiceEmulator::Fault &f = m_e.m_faults[i];
            if (f.kind == kind && path.contains(f.pathPart)) {
                *out = f;
                // The copy above is made first because removeAt() destroys f. A fault added with
                // count 2 is served at 2, stays as 1, is served again and goes; a count of 0 still
                // serves once.
                if (--f.count <= 0)
                    m_e.m_faults.removeAt(i);
                return true;
            }
        }
        return false;
    }

    // Looks without consuming, for a drop that has to wait for more bytes. The pointer holds only
    // while m_mutex is held and m_faults is unchanged.
    const ServiceEmulator::Fault *findFault(const QString &path, ServiceEmulator::Fault::Kind kind) const
    {
        for (const auto &f : m_e.m_faults)
            if (f.kind == kind && path.contains(f.pathPart))
                return &f;
        return nullptr;
    }

    // Collects bytes and answers as many complete requests as the buffer holds. It returns
    // whenever bytes are missing and picks up from the Conn at the next readyRead, so everything
    // needed across calls has to live there.
    void onRead(QTcpSocket *s)
    {
        Conn &c = m_conns[s];
        c.buf += s->readAll();
        while (!c.stalled) {
            if (!c.haveHead) {
                const int end = c.buf.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                // Splitting at the line feed leaves the carriage return on each line; trimmed()
                // takes it off.
                const QList<QByteArray> lines = c.buf.left(end).split('\n');
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                c.req = Request();
                c.req.method = first.value(0);
                c.req.url = QUrl(QString::fromLatin1(first.value(1)));
                for (int i = 1; i < lines.size(); ++i) {
                    const int colon = lines[i].indexOf(':');
                    // Lines without a name before a colon are skipped. Names are lowered here
                    // because the handlers look them up in lower case.
                    if (colon > 0)
                        c.req.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
                }
                // A missing header gives 0, so the request then counts as having no body.
                c.length = c.req.headers.value("content-length").toLongLong();
                // Removes the head and the four bytes of the blank line, so buf now starts with
                // the body.
                c.buf.remove(0, end + 4);
                c.haveHead = true;
                QMutexLocker lock(&m_e.m_mutex);
                // Logged once per request, as soon as its head is in, so requests that are later
                // failed, dropped or stalled count too. The query is left out: "GET
                // /drive/v3/files". m_logTimes gets its entry at the same index.
                m_e.m_log.append(QString::fromLatin1(c.req.method) + QLatin1Char(' ') + c.req.url.path());
                m_e.m_logTimes.append(m_e.m_clock.elapsed());
                ServiceEmulator::Fault f;
                // Decided on the head alone. The socket stays open, and since the loop checks
                // stalled, later bytes pile up in buf unread until the client gives up.
                if (takeFault(m_e.m_log.last(), ServiceEmulator::Fault::Stall, &f)) {
                    c.stalled = true; // never answers
                    return;
                }
            }
            const QString path = c.req.url.path();
            const QString line = QString::fromLatin1(c.req.method) + QLatin1Char(' ') + path; // faults match on it
            {
                QMutexLocker lock(&m_e.m_mutex);
                // This part runs again for each piece of the body, so the fault is only looked at
                // here and consumed once enough bytes are in.
                const ServiceEmulator::Fault *drop = findFault(line, ServiceEmulator::Fault::Drop);
                // Fires at afterBytes or at the end of a shorter body. With afterBytes 1000, a
                // 5000-byte body is cut once 1000 bytes are in, and a 300-byte body once all 300
                // are.
                if (drop && (c.buf.size() >= drop->afterBytes || c.buf.size() >= c.length)) {
                    ServiceEmulator::Fault f;
                    // Consuming the fault may remove it from the list and leave drop dangling, so
                    // the code below uses the copy.
                    takeFault(line, ServiceEmulator::Fault::Drop, &f);
                    // A single read may bring more than wanted: with 1460 bytes in the buffer and
                    // afterBytes 1000, just 1000 are kept.
                    keepPartial(c.req, c.buf.left(int(qMin<qint64>(f.afterBytes, c.buf.size()))));
                    // abort() emits disconnected at once, and its handler removes the Conn that c
                    // refers to. Nothing may touch c after this, hence the return.
                    s->abort();
                    return;
                }
            }
            // haveHead stays true, so the next readyRead continues with the body and does not log
            // the request again.
            if (c.buf.size() < c.length)
                return;
            c.req.body = c.buf.left(int(c.length));
            // What remains is the start of the next request on the same connection; the loop goes
            // on with it.
            c.buf.remove(0, int(c.length));
            c.haveHead = false;
            Response r;
            {
                QMutexLocker lock(&m_e.m_mutex);
                ServiceEmulator::Fault f;
                // A Status fault replaces the handler, so the emulator's state stays as it was.
                // LoseAnswer is checked after handle(), so there the upload or folder does exist
                // and a retrying client meets it.
                if (takeFault(line, ServiceEmulator::Fault::Status, &f)) {
                    r = injected(path, f);
                } else {
                    r = handle(c.req);
                    if (takeFault(line, ServiceEmulator::Fault::LoseAnswer, &f)) {
                        // Carried out, but the answer never arrives.
                        s->abort();
                        return;
                    }
                }
            }
            QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
            for (const auto &h : r.headers)
                out += h.first + ": " + h.second + "\r\n";
            // The connection is kept open, so the client needs the exact length to find the end of
            // the answer.
            out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + r.body;
            s->write(out);
        }
    }

    // An injected failure, worded as the service words it.
    static Response injected(const QString &path, const ServiceEmulator::Fault &f)
    {
        Response r;
        // For a redirect the reason field carries the target address, as redirectNext() stores it.
        if (f.status >= 300 && f.status < 400) {
            r.status = f.status;
            r.headers.append(qMakePair(QByteArray("Location"), f.reason.toUtf8()));
        } else if (f.reason.isEmpty()) {
            r = Response::json(f.status, {{QStringLiteral("error"), QStringLiteral("injected")}});
        } else if (path.startsWith(QLatin1String("/2/"))) {
            // Dropbox style: the reason "too_many_requests" gives the summary "too_many_requests/"
            // and an error object with the tag "too_many_requests".
            r = Response::json(f.status, {{QStringLiteral("error_summary"), f.reason + QStringLiteral("/")},
                                          {QStringLiteral("error"), QJsonObject{{QStringLiteral(".tag"), f.reason}}}});
        } else {
            // Google style: the reason goes into the errors list, and the HTTP status is repeated
            // as code in the error object.
            const QJsonObject e{{QStringLiteral("domain"), QStringLiteral("usageLimits")},
                                {QStringLiteral("reason"), f.reason},
                                {QStringLiteral("message"), QStringLiteral("Injected: ") + f.reason}};
            r = Response::json(f.status, {{QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), f.status},
                                                                                {QStringLiteral("message"), e.value(QStringLiteral("message"))},
                                                                                {QStringLiteral("errors"), QJsonArray{e}}}}});
        }
        // A negative value means no header; 0 is sent as "Retry-After: 0".
        if (f.retryAfter >= 0)
            r.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray::number(f.retryAfter)));
        return r;
    }

    // A resumable session keeps the bytes that arrived before the connection dropped.
    void keepPartial(const Request &req, const QByteArray &partial)
    {
        const QString path = req.url.path();
        if (!path.startsWith(QLatin1String("/upload/session/")))
            return;
        // 16 is the length of "/upload/session/"; the rest is the id that googleUpload() handed
        // out.
        auto it = m_e.m_sessions.find(path.mid(16));
        if (it == m_e.m_sessions.end())
            return;
        const QByteArray range = req.headers.value("content-range");
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("bytes (\\d+)-(\\d+)/(\\d+)")).match(QString::fromLatin1(range));
        // Kept only if the chunk starts where the held data ends. With 256 bytes held, "bytes
        // 256-511/1024" cut after 100 bytes leaves 356, and the next status query answers
        // "bytes=0-355". The session is not completed here even if the last byte is in; the next
        // PUT does that.
        if (m.hasMatch() && m.captured(1).toLongLong() == it->data.size())
            it->data += partial;
    }

    // The provider a request is signed in to, or an empty string when the header is missing or the
    // token unknown. Refresh tokens are not looked up here, so they do not authorize API calls.
    QString bearerProvider(const Request &req) const
    {
        const QByteArray auth = req.headers.value("authorization");
        if (!auth.startsWith("Bearer "))
            return {};
        return m_e.m_access.value(QString::fromLatin1(auth.mid(7)));
    }

    // One counter serves all kinds of ids, which keeps them distinct: with the counter at 7,
    // prefix "u" gives "u7" and leaves 8. Needs m_mutex held.
    QString newId(const char *prefix) { return QLatin1String(prefix) + QString::number(m_e.m_next++); }

    // Routes one complete request with m_mutex held. The token and Google revoke endpoints come
    // before the bearer check because their credentials are in the form, not in an Authorization
    // header. After the check, the order matters where paths share a prefix or differ only by
    // method.
    Response handle(const Request &req)
    {
        const QString path = req.url.path();
        // Matches "/google/token" and "/dropbox/token", but not "/2/auth/token/revoke", which ends
        // differently.
        if (path.endsWith(QLatin1String("/token")))
            return token(req, path.startsWith(QLatin1String("/google")) ? QStringLiteral("google") : QStringLiteral("dropbox"));
        if (path == QLatin1String("/google/revoke"))
            return googleRevoke(req);
        const QString provider = bearerProvider(req);
        // Dropbox revokes the token that signs the request. Without a valid Dropbox token the
        // condition fails and the request runs into the 401 below.
        if (path == QLatin1String("/2/auth/token/revoke") && provider == QLatin1String("dropbox")) {
            m_e.revokeGrantLocked(QString::fromLatin1(req.headers.value("authorization").mid(7)));
            return Response::json(200, {});
        }
        // Paths outside these three prefixes count as Dropbox's, so an unknown path asked for with
        // a Google token gets 401, not 404.
        const bool google = path.startsWith(QLatin1String("/drive")) || path.startsWith(QLatin1String("/youtube"))
                            || path.startsWith(QLatin1String("/upload/"));
        if (provider.isEmpty() || provider != (google ? QLatin1String("google") : QLatin1String("dropbox")))
            return Response::json(401, {{QStringLiteral("error"), QStringLiteral("invalid_token")}});
        const QUrlQuery q(req.url);
        // Dropbox's content calls carry their arguments in the Dropbox-API-Arg header, because the
        // body is the file; its other calls put them in the body. A Google multipart body is not
        // JSON and gives an empty object here; googleUpload() parses it itself.
        const QJsonObject args = google ? QJsonDocument::fromJson(req.body).object()
                                        : QJsonDocument::fromJson(req.headers.contains("dropbox-api-arg")
                                                                      ? req.headers.value("dropbox-api-arg")
                                                                      : req.body).object();
        if (path == QLatin1String("/drive/v3/about"))
            return Response::json(200, {{QStringLiteral("user"), QJsonObject{{QStringLiteral("displayName"), QStringLiteral("Drive User")},
                                                                             {QStringLiteral("emailAddress"), m_e.driveAccount},
                                                                             {QStringLiteral("permissionId"), QStringLiteral("p1")}}}});
        if (path == QLatin1String("/youtube/v3/channels"))
            return Response::json(200, {{QStringLiteral("items"), QJsonArray{QJsonObject{
                {QStringLiteral("id"), QStringLiteral("UC1")},
                {QStringLiteral("snippet"), QJsonObject{{QStringLiteral("title"), m_e.channelTitle}}}}}}});
        if (path == QLatin1String("/drive/v3/files") && req.method == "GET")
            return driveList(q.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded));
        if (path == QLatin1String("/drive/v3/files/generateIds")) {
            // The id is remembered so that the create call below can tell it from an invented one.
            const QString id = newId("gen");
            m_e.m_generatedIds.insert(id);
            return Response::json(200, {{QStringLiteral("ids"), QJsonArray{id}}, {QStringLiteral("space"), QStringLiteral("drive")}});
        }
        if (path == QLatin1String("/drive/v3/files") && req.method == "POST") {
            QString id = args.value(QStringLiteral("id")).toString();
            if (!id.isEmpty() && !m_e.m_generatedIds.contains(id))
                return Response::json(400, {{QStringLiteral("error"), QStringLiteral("id not generated here")}});
            // Makes a create with a generated id repeatable. If the answer to the first POST with
            // "gen5" is lost, the folder exists already, and the second POST gets 409 instead of
            // making a twin.
            if (m_e.m_driveFolders.contains(id))
                return Response::json(409, {{QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), 409},
                                                                                   {QStringLiteral("message"), QStringLiteral("A file already exists with the provided ID.")}}}});
            // Without an id from the client there is no such check, so a repeated POST makes a
            // second folder of the same name.
            if (id.isEmpty())
                id = newId("f");
            m_e.m_driveFolders.insert(id, {args.value(QStringLiteral("name")).toString(),
                                           args.value(QStringLiteral("parents")).toArray().first().toString()});
            return Response::json(200, {{QStringLiteral("id"), id}});
        }
        if (path == QLatin1String("/upload/drive/v3/files") || path == QLatin1String("/upload/youtube/v3/videos"))
            return googleUpload(req, path.contains(QLatin1String("youtube")) ? QStringLiteral("youtube") : QStringLiteral("drive"));
        if (path.startsWith(QLatin1String("/upload/session/")))
            return sessionPut(req, path.mid(16));
        if (path == QLatin1String("/2/users/get_current_account"))
            return Response::json(200, {{QStringLiteral("account_id"), QStringLiteral("dbid:1")},
                                        {QStringLiteral("email"), m_e.dropboxAccount},
                                        {QStringLiteral("name"), QJsonObject{{QStringLiteral("display_name"), QStringLiteral("Box User")}}}});
        if (path == QLatin1String("/2/files/list_folder"))
            return dropboxList(args.value(QStringLiteral("path")).toString());
        if (path == QLatin1String("/2/files/get_metadata"))
            return dropboxMetadata(args.value(QStringLiteral("path")).toString());
        if (path == QLatin1String("/2/files/create_folder_v2"))
            return dropboxCreate(args.value(QStringLiteral("path")).toString());
        // Takes in the single upload and the upload_session calls; dropboxUpload() tells them
        // apart by the full path.
        if (path.startsWith(QLatin1String("/2/files/upload")))
            return dropboxUpload(path, args, req.body);
        return Response::json(404, {{QStringLiteral("error"), QStringLiteral("no such endpoint")}});
    }

    // Exchanges an authorization code or a refresh token for an access token. A code comes from
    // approve(); a refresh token from an earlier exchange or from issueTokens().
    Response token(const Request &req, const QString &provider)
    {
        const QUrlQuery form(QString::fromLatin1(req.body));
        const QString grant = form.queryItemValue(QStringLiteral("grant_type"), QUrl::FullyDecoded);
        if (grant == QLatin1String("authorization_code")) {
            const QString code = form.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
            // take() uses the code up even when the checks below fail, so a second try with the
            // same code gets invalid_grant.
            const ServiceEmulator::Grant g = m_e.m_grants.take(code);
            const QByteArray verifier = form.queryItemValue(QStringLiteral("code_verifier"), QUrl::FullyDecoded).toLatin1();
            // PKCE's S256 method: the SHA-256 of the verifier in URL-safe base64 without padding
            // must equal the challenge that the authorization URL carried.
            const QString challenge = QString::fromLatin1(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                                              .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
            // An unknown code gives an empty Grant, whose provider matches neither service, so it
            // is refused by the same test.
            if (g.provider != provider || g.challenge != challenge
                || g.redirect != form.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded))
                return Response::json(400, {{QStringLiteral("error"), QStringLiteral("invalid_grant")}});
        } else if (grant == QLatin1String("refresh_token")) {
            // An unknown or revoked token gives an empty string, and a token of the other service
            // gives the other name; both are refused.
            if (m_e.m_refresh.value(form.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded)) != provider)
                return Response::json(400, {{QStringLiteral("error"), QStringLiteral("invalid_grant")}});
        } else {
            return Response::json(400, {{QStringLiteral("error"), QStringLiteral("unsupported_grant_type")}});
        }
        QString grantId;
        // A refreshed access token joins the grant of its refresh token, so that revoking one of
        // them ends them all. A code exchange opens a new grant.
        if (grant == QLatin1String("refresh_token"))
            grantId = m_e.m_grantOf.value(form.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded));
        else
            grantId = newId("g");
        const QString access = newId("at-");
        m_e.m_access.insert(access, provider);
        m_e.m_grantOf.insert(access, grantId);
        QJsonObject o{{QStringLiteral("access_token"), access}, {QStringLiteral("expires_in"), 3600},
                      {QStringLiteral("token_type"), QStringLiteral("bearer")}};
        // A refresh answer carries no new refresh token, so the client has to keep the one it has.
        if (grant == QLatin1String("authorization_code")) {
            const QString refresh = newId("rt-");
            m_e.m_refresh.insert(refresh, provider);
            m_e.m_grantOf.insert(refresh, grantId);
            o.insert(QStringLiteral("refresh_token"), refresh);
        }
        return Response::json(200, o);
    }

    // Withdraws a Google grant. It works with no bearer header, since holding the token is proof
    // enough here; a token already revoked gets 400.
    Response googleRevoke(const Request &req)
    {
        // Form body (or query) token=...: a refresh or access token; the whole grant goes.
        QString token = QUrlQuery(QString::fromLatin1(req.body)).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        if (token.isEmpty())
            token = QUrlQuery(req.url).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        // Both maps are asked because either kind of token may be sent.
        if (m_e.m_access.value(token) != QLatin1String("google") && m_e.m_refresh.value(token) != QLatin1String("google"))
            return Response::json(400, {{QStringLiteral("error"), QStringLiteral("invalid_token")}});
        m_e.revokeGrantLocked(token);
        return Response::json(200, {});
    }

    // Lists the direct children of one Drive folder, reading just two things from the filter: the
    // parent and whether the folder type is mentioned.
    Response driveList(const QString &filter)
    {
        // The filter "'root' in parents and trashed = false" gives the parent "root".
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("'([^']+)' in parents")).match(filter);
        const QString parent = m.captured(1);
        const bool foldersOnly = filter.contains(kFolderMime);
        QJsonArray files;
        for (auto it = m_e.m_driveFolders.cbegin(); it != m_e.m_driveFolders.cend(); ++it)
            if (it->second == parent)
                files.append(QJsonObject{{QStringLiteral("id"), it.key()}, {QStringLiteral("name"), it->first},
                                         {QStringLiteral("mimeType"), kFolderMime}});
        if (!foldersOnly)
            for (const auto &u : m_e.m_uploads)
                if (u.service == QLatin1String("drive") && u.parent == parent)
                    files.append(QJsonObject{{QStringLiteral("id"), u.name}, {QStringLiteral("name"), u.name},
                                             {QStringLiteral("mimeType"), QStringLiteral("application/octet-stream")}});
        return Response::json(200, {{QStringLiteral("files"), files}});
    }

    // The first parent named in the metadata, or "root", where Drive puts files that name none.
    QString parentOf(const QJsonObject &meta) const
    {
        const QString p = meta.value(QStringLiteral("parents")).toArray().first().toString();
        return p.isEmpty() ? QStringLiteral("root") : p;
    }

    // Records a finished Google upload, for multipart requests and completed sessions alike; the
    // resumable flag tells the test which way the bytes came.
    Response stored(const QString &service, const QJsonObject &meta, const QString &parent, const QByteArray &data, bool resumable)
    {
        ServiceEmulator::Upload u;
        u.service = service;
        u.metadata = meta;
        u.parent = parent;
        u.data = data;
        u.resumable = resumable;
        // YouTube keeps the title inside the snippet object, Drive has the name at the top level.
        u.name = service == QLatin1String("youtube") ? meta.value(QStringLiteral("snippet")).toObject().value(QStringLiteral("title")).toString()
                                                     : meta.value(QStringLiteral("name")).toString();
        m_e.m_uploads.append(u);
        return Response::json(200, {{QStringLiteral("id"), newId("u")}, {QStringLiteral("name"), u.name}});
    }

    // Handles both ways of starting a Google upload. A multipart request brings metadata and media
    // together and is stored at once; a resumable one brings the metadata and gets a session
    // address for the bytes.
    Response googleUpload(const Request &req, const QString &service)
    {
        const QString type = QUrlQuery(req.url).queryItemValue(QStringLiteral("uploadType"));
        if (type == QLatin1String("multipart")) {
            const QByteArray ct = req.headers.value("content-type");
            // Skips the nine characters of "boundary=" and takes the rest of the header, so the
            // boundary has to be its last parameter.
            const QByteArray boundary = "--" + ct.mid(ct.indexOf("boundary=") + 9);
            // --b\r\nheaders\r\n\r\nmeta\r\n--b\r\nheaders\r\n\r\nmedia\r\n--b--
            const int p1 = req.body.indexOf("\r\n\r\n") + 4;
            // The first part ends at the delimiter after p1. The line break before the delimiter
            // belongs to it and not to the metadata.
            const int e1 = req.body.indexOf("\r\n" + boundary, p1);
            const int p2 = req.body.indexOf("\r\n\r\n", e1) + 4;
            // Searched from the back, so media bytes that happen to look like a closing delimiter
            // do not cut the file short.
            const int e2 = req.body.lastIndexOf("\r\n" + boundary + "--");
            // p1 and p2 had 4 added, so a failed search shows as 3 and not -1. A missing closing
            // delimiter leaves e2 at -1, which is below p2.
            if (p1 < 4 || e1 < 0 || p2 < 4 || e2 < p2)
                return Response::json(400, {{QStringLiteral("error"), QStringLiteral("bad multipart")}});
            const QJsonObject meta = QJsonDocument::fromJson(req.body.mid(p1, e1 - p1)).object();
            return stored(service, meta, parentOf(meta), req.body.mid(p2, e2 - p2), false);
        }
        if (type == QLatin1String("resumable")) {
            ServiceEmulator::Session s;
            s.service = service;
            s.metadata = QJsonDocument::fromJson(req.body).object();
            s.parent = parentOf(s.metadata);
            // Decides when sessionPut() sees the file as complete. Without the header it is 0, and
            // the first PUT finishes the session whatever it holds.
            s.total = req.headers.value("x-upload-content-length").toLongLong();
            const QString id = newId("s");
            m_e.m_sessions.insert(id, s);
            Response r = Response::json(200, {});
            // The client sends the bytes to this address, so it has to name the port the server
            // really got.
            r.headers.append(qMakePair(QByteArray("Location"), QStringLiteral("http://127.0.0.1:%1/upload/session/%2").arg(m_e.m_port).arg(id).toLatin1()));
            return r;
        }
        return Response::json(400, {{QStringLiteral("error"), QStringLiteral("uploadType")}});
    }

    // Takes one chunk of a resumable upload, or a status query, and answers either with the
    // finished file or with 308 and the range held so far.
    Response sessionPut(const Request &req, const QString &id)
    {
        // A client that lost the final answer asks again and gets the same file, without a second
        // entry in m_uploads.
        if (m_e.m_completed.contains(id))
            return Response::json(200, m_e.m_completed.value(id)); // done: the file again
        auto it = m_e.m_sessions.find(id);
        if (it == m_e.m_sessions.end())
            return Response::json(404, {{QStringLiteral("error"), QStringLiteral("no session")}});
        const QString range = QString::fromLatin1(req.headers.value("content-range"));
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("bytes (\\d+)-(\\d+)/(\\d+)")).match(range);
        // A chunk that does not start at the end of the held data is ignored, not refused; the 308
        // below tells the client where to go on.
        if (m.hasMatch() && m.captured(1).toLongLong() == it->data.size())
            it->data += req.body;
        // With a total of 10 and 4 bytes held, "bytes 4-9/10" brings the size to 10 and completes
        // the file.
        if (it->data.size() >= it->total) {
            // take() removes the session and invalidates the iterator, so the code goes on with
            // the copy.
            const ServiceEmulator::Session s = m_e.m_sessions.take(id);
            const Response done = stored(s.service, s.metadata, s.parent, s.data, true);
            m_e.m_completed.insert(id, QJsonDocument::fromJson(done.body).object());
            return done;
        }
        Response r;
        r.status = 308;
        // The range is inclusive: 262144 bytes held give "bytes=0-262143". With nothing held the
        // header is left out, since no range could say so.
        if (!it->data.isEmpty())
            r.headers.append(qMakePair(QByteArray("Range"), QByteArray("bytes=0-" + QByteArray::number(it->data.size() - 1))));
        return r;
    }

    // Lists the files and folders directly inside path, in a single page.
    Response dropboxList(const QString &path)
    {
        // Dropbox paths ignore case, so folders are keyed by their lower-case path and the value
        // keeps the spelling to display. The root is the empty string and needs no entry.
        const QString lower = path.toLower();
        if (!lower.isEmpty() && !m_e.m_dropboxFolders.contains(lower))
            return Response::json(409, {{QStringLiteral("error_summary"), QStringLiteral("path/not_found/")}});
        QJsonArray entries;
        for (auto it = m_e.m_dropboxFolders.cbegin(); it != m_e.m_dropboxFolders.cend(); ++it) {
            // The part before the last slash is the parent: "/a/b" belongs to "/a", and "/a" to
            // the root "". Deeper levels such as "/a/b/c" therefore stay out of the listing of
            // "/a".
            const int slash = it.key().lastIndexOf(QLatin1Char('/'));
            if (it.key().left(slash) == lower)
                entries.append(QJsonObject{{QStringLiteral(".tag"), QStringLiteral("folder")},
                                           {QStringLiteral("name"), it.value().mid(slash + 1)},
                                           {QStringLiteral("path_display"), it.value()},
                                           {QStringLiteral("id"), QStringLiteral("id:") + it.key()}});
        }
        // Uploads carry their full path as name, so the parent is cut from it the same way.
        for (const auto &u : m_e.m_uploads)
            if (u.service == QLatin1String("dropbox") && u.name.toLower().left(u.name.lastIndexOf(QLatin1Char('/'))) == lower)
                entries.append(QJsonObject{{QStringLiteral(".tag"), QStringLiteral("file")},
                                           {QStringLiteral("name"), u.name.mid(u.name.lastIndexOf(QLatin1Char('/')) + 1)},
                                           {QStringLiteral("path_display"), u.name},
                                           {QStringLiteral("size"), u.data.size()}});
        return Response::json(200, {{QStringLiteral("entries"), entries}, {QStringLiteral("has_more"), false},
                                    {QStringLiteral("cursor"), QStringLiteral("c")}});
    }

    // Creates a folder together with its missing parents. An existing folder gives 409, also when
    // just the case differs.
    Response dropboxCreate(const QString &path)
    {
        if (m_e.m_dropboxFolders.contains(path.toLower()))
            return Response::json(409, {{QStringLiteral("error_summary"), QStringLiteral("path/conflict/folder/")}});
        QString sofar;
        for (const QString &level : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            sofar += QLatin1Char('/') + level;
            // An existing level keeps its first spelling. With "/public" present, creating
            // "/Public/New" adds the key "/public/new" and leaves the entry of "/public" alone.
            if (!m_e.m_dropboxFolders.contains(sofar.toLower()))
                m_e.m_dropboxFolders.insert(sofar.toLower(), sofar);
        }
        return Response::json(200, {{QStringLiteral("metadata"), QJsonObject{{QStringLiteral("path_display"), path}}}});
    }

    // Dropbox's content_hash: SHA-256 over each 4 MiB block, then SHA-256 over the joined digests.
    // For 5 MiB that is two blocks, so 64 bytes go into the second hash. A client can compare the
    // result with its own to see whether a file arrived intact.
    static QByteArray contentHash(const QByteArray &data)
    {
        QByteArray blocks;
        for (int at = 0; at < data.size(); at += 4 * 1024 * 1024)
            blocks += QCryptographicHash::hash(data.mid(at, 4 * 1024 * 1024), QCryptographicHash::Sha256);
        return QCryptographicHash::hash(blocks, QCryptographicHash::Sha256).toHex();
    }

    // Finds an upload by its full path, ignoring case, or returns null. The pointer goes into
    // m_uploads and must not be used after something is appended there.
    const ServiceEmulator::Upload *dropboxFile(const QString &path) const
    {
        for (const auto &u : m_e.m_uploads)
            if (u.service == QLatin1String("dropbox") && u.name.compare(path, Qt::CaseInsensitive) == 0)
                return &u;
        return nullptr;
    }

    // The id comes from the metadata, where dropboxStore() puts it. The upload answers and
    // get_metadata share this method, so they report the same hash and size for a file.
    static Response fileMetadata(const ServiceEmulator::Upload &u)
    {
        return Response::json(200, {{QStringLiteral(".tag"), QStringLiteral("file")},
                                    {QStringLiteral("name"), u.name.mid(u.name.lastIndexOf(QLatin1Char('/')) + 1)},
                                    {QStringLiteral("path_display"), u.name},
                                    {QStringLiteral("id"), u.metadata.value(QStringLiteral("id"))},
                                    {QStringLiteral("size"), u.data.size()},
                                    {QStringLiteral("content_hash"), QString::fromLatin1(contentHash(u.data))}});
    }

    Response dropboxMetadata(const QString &path)
    {
        if (const ServiceEmulator::Upload *u = dropboxFile(path))
            return fileMetadata(*u);
        return Response::json(409, {{QStringLiteral("error_summary"), QStringLiteral("path/not_found/")},
                                    {QStringLiteral("error"), QJsonObject{{QStringLiteral(".tag"), QStringLiteral("path")}}}});
    }

    // Stores a finished Dropbox file, from a single upload or a session. Different bytes at a
    // taken path get a new name, so earlier files are not overwritten.
    Response dropboxStore(const QJsonObject &commit, const QByteArray &data, bool session)
    {
        QString path = commit.value(QStringLiteral("path")).toString();
        if (const ServiceEmulator::Upload *same = dropboxFile(path)) {
            // The same bytes at the same path: nothing is written, no conflict.
            if (same->data == data)
                return fileMetadata(*same);
            const int dot = path.lastIndexOf(QLatin1Char('.'));
            // A dot counts as an extension only after the last slash. "/docs/a.txt" splits into
            // "/docs/a" and ".txt", while "/v1.2/readme" stays whole.
            const QString stem = dot > path.lastIndexOf(QLatin1Char('/')) ? path.left(dot) : path;
            const QString ext = path.mid(stem.size());
            // Tries "/docs/a (1).txt", then "/docs/a (2).txt", until a path is free.
            for (int n = 1; dropboxFile(path); ++n)
                path = stem + QStringLiteral(" (%1)").arg(n) + ext;
        }
        ServiceEmulator::Upload u;
        u.service = QStringLiteral("dropbox");
        u.name = path;
        u.data = data;
        u.metadata = commit;
        // Added to the copy of the commit, because fileMetadata() reads the id from there.
        u.metadata.insert(QStringLiteral("id"), newId("id:"));
        u.resumable = session;
        m_e.m_uploads.append(u);
        return fileMetadata(u);
    }

    // Handles the single upload and the three steps of a session: start, append and finish. The
    // session's bytes gather in m_sessions, and the target path is not known until finish sends
    // the commit.
    Response dropboxUpload(const QString &path, const QJsonObject &args, const QByteArray &body)
    {
        if (path == QLatin1String("/2/files/upload"))
            return dropboxStore(args, body, false);
        if (path == QLatin1String("/2/files/upload_session/start")) {
            ServiceEmulator::Session s;
            s.service = QStringLiteral("dropbox");
            // The start call may already bring the first bytes, so the next offset is the size of
            // this body.
            s.data = body;
            const QString id = newId("ds");
            m_e.m_sessions.insert(id, s);
            return Response::json(200, {{QStringLiteral("session_id"), id}});
        }
        const QJsonObject cursor = args.value(QStringLiteral("cursor")).toObject();
        auto it = m_e.m_sessions.find(cursor.value(QStringLiteral("session_id")).toString());
        if (it == m_e.m_sessions.end())
            return Response::json(409, {{QStringLiteral("error_summary"), QStringLiteral("lookup_failed/not_found/")},
                                        {QStringLiteral("error"), QJsonObject{{QStringLiteral(".tag"), QStringLiteral("lookup_failed")},
                                                                              {QStringLiteral("lookup_failed"), QJsonObject{{QStringLiteral(".tag"), QStringLiteral("not_found")}}}}}});
        // JSON numbers are read as double, which is exact for file sizes up to 2^53.
        const qint64 offset = qint64(cursor.value(QStringLiteral("offset")).toDouble());
        // The offset must equal the bytes held. If an append from 0 to 8 lost its answer, the
        // retry with offset 0 gets 409 with correct_offset 8, and the client can go on from there
        // without doubling the data.
        if (offset != it->data.size())
            return Response::json(409, {{QStringLiteral("error"), QJsonObject{{QStringLiteral(".tag"), QStringLiteral("incorrect_offset")},
                                                                               {QStringLiteral("correct_offset"), it->data.size()}}}});
        // Runs for finish as well, whose body is the last piece of the file.
        it->data += body;
        if (path == QLatin1String("/2/files/upload_session/append_v2"))
            return Response::json(200, {});
        // What is neither an upload, a start nor an append is treated as finish. The session is
        // taken out, so finishing twice gives lookup_failed.
        const ServiceEmulator::Session s = m_e.m_sessions.take(it.key());
        return dropboxStore(args.value(QStringLiteral("commit")).toObject(), s.data, true);
    }

    // Stays valid because the emulator's destructor waits for the worker's thread to end.
    ServiceEmulator &m_e;
    QTcpServer *m_server = nullptr;
    // Used in the worker's thread alone, so it needs no lock.
    QHash<QTcpSocket *, Conn> m_conns;
};

// When the constructor returns, the server is listening and m_port is set, so the test can ask for
// addresses straight away.
ServiceEmulator::ServiceEmulator()
{
    m_clock.start();
    m_worker = new EmulatorWorker(*this);
    // An object with a parent cannot be moved to another thread, so the worker is created without
    // one and deletes itself when the thread finishes.
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // Waits for listen() to return. The thread must be running by now, or the call would block for
    // good.
    QMetaObject::invokeMethod(m_worker, "listen", Qt::BlockingQueuedConnection, Q_RETURN_ARG(quint16, m_port));
}

// The worker uses this object's members, so the thread has to end before they are destroyed;
// wait() makes sure of that.
ServiceEmulator::~ServiceEmulator()
{
    m_thread.quit();
    m_thread.wait();
}

QString ServiceEmulator::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// Writes the settings that direct the client's Google and Dropbox addresses to this server and set
// its limits, and returns the path of the file.
QString ServiceEmulator::writeConfig(const QString &dir, int timeoutMs, qint64 threshold, qint64 chunk,
                                     int retries, int backoffMs) const
{
    const QString path = dir + QStringLiteral("/zeltsocial.ini");
    QSettings ini(path, QSettings::IniFormat);
    const QString b = baseUrl();
    ini.setValue(QStringLiteral("google/authUrl"), b + QStringLiteral("/google/auth"));
    ini.setValue(QStringLiteral("google/tokenUrl"), b + QStringLiteral("/google/token"));
    ini.setValue(QStringLiteral("google/revokeUrl"), b + QStringLiteral("/google/revoke"));
    // No prefix here: the paths the client appends, such as "/drive/v3/files" and
    // "/2/files/upload", are what handle() tells the services apart by.
    ini.setValue(QStringLiteral("google/apiUrl"), b);
    ini.setValue(QStringLiteral("dropbox/authUrl"), b + QStringLiteral("/dropbox/auth"));
    ini.setValue(QStringLiteral("dropbox/tokenUrl"), b + QStringLiteral("/dropbox/token"));
    ini.setValue(QStringLiteral("dropbox/apiUrl"), b);
    ini.setValue(QStringLiteral("dropbox/contentUrl"), b);
    ini.setValue(QStringLiteral("network/timeoutMs"), timeoutMs);
    ini.setValue(QStringLiteral("network/authTimeoutMs"), 10000);
    ini.setValue(QStringLiteral("network/retries"), retries);
    ini.setValue(QStringLiteral("network/backoffMs"), backoffMs);
    ini.setValue(QStringLiteral("upload/largeFileThreshold"), threshold);
    ini.setValue(QStringLiteral("upload/chunkSize"), chunk);
    // Forces the file to disk before its path is handed out.
    ini.sync();
    return path;
}

// Creates a signed-in account without the approve and token round trip. Both tokens share one
// grant, as after a real exchange: with the counter at 5 they are "at-5" and "rt-6" in grant
// "g-7".
QMap<QString, QString> ServiceEmulator::issueTokens(const QString &provider)
{
    QMutexLocker lock(&m_mutex);
    const QString access = QStringLiteral("at-%1").arg(m_next++);
    const QString refresh = QStringLiteral("rt-%1").arg(m_next++);
    m_access.insert(access, provider);
    m_refresh.insert(refresh, provider);
    const QString grant = QStringLiteral("g-%1").arg(m_next++);
    m_grantOf.insert(access, grant);
    m_grantOf.insert(refresh, grant);
    return {{QStringLiteral("access_token"), access}, {QStringLiteral("refresh_token"), refresh}};
}

// Plays the user's consent in the browser. It notes the challenge and redirect address for token()
// to check, and returns the address the browser would be sent to.
QUrl ServiceEmulator::approve(const QUrl &authUrl)
{
    const QUrlQuery q(authUrl);
    Grant g;
    g.provider = authUrl.path().startsWith(QLatin1String("/google")) ? QStringLiteral("google") : QStringLiteral("dropbox");
    g.challenge = q.queryItemValue(QStringLiteral("code_challenge"), QUrl::FullyDecoded);
    g.redirect = q.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    QMutexLocker lock(&m_mutex);
    const QString code = QStringLiteral("code-%1").arg(m_next++);
    m_grants.insert(code, g);
    QUrl back(g.redirect);
    // Hands back the state from the authorization URL, by which the client recognizes its own
    // request. A query already in the redirect address is replaced.
    back.setQuery(QUrlQuery{{QStringLiteral("code"), code},
                            {QStringLiteral("state"), q.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded)}});
    return back;
}

// Ends the tokens issued so far, both kinds. Codes from approve() are untouched and can still be
// exchanged.
void ServiceEmulator::revokeAll()
{
    QMutexLocker lock(&m_mutex);
    m_access.clear();
    m_refresh.clear();
    m_grantOf.clear();
}

// Makes the next count matching requests fail with this status. pathPart is searched for in method
// and path together, so "POST /drive/v3/files" spares the listing, which is a GET, and the upload,
// whose path starts with "/upload".
void ServiceEmulator::failNext(const QString &pathPart, int status, int count, const QString &reason, int retryAfter)
{
    QMutexLocker lock(&m_mutex);
    m_faults.append({Fault::Status, pathPart, status, 0, count, reason, retryAfter});
}

// The request takes full effect and then the connection is cut, which shows whether a retry makes
// duplicates.
void ServiceEmulator::loseAnswerNext(const QString &pathPart, int count)
{
    QMutexLocker lock(&m_mutex);
    m_faults.append({Fault::LoseAnswer, pathPart, 0, 0, count, QString(), -1});
}

// Withdraws the access and refresh tokens that share a grant with this one; an unknown token
// changes nothing. It takes no lock, because the request handlers call it with m_mutex held.
void ServiceEmulator::revokeGrantLocked(const QString &token)
{
    const QString grant = m_grantOf.value(token);
    if (grant.isEmpty())
        return;
    for (auto it = m_grantOf.begin(); it != m_grantOf.end();) {
        if (it.value() == grant) {
            m_access.remove(it.key());
            m_refresh.remove(it.key());
            // erase() returns the next entry, so the iterator is advanced in the other branch
            // alone.
            it = m_grantOf.erase(it);
        } else {
            ++it;
        }
    }
}

// True for a live token of either kind, so a test can see that unlinking an account really revoked
// it.
bool ServiceEmulator::tokenWorks(const QString &token) const
{
    QMutexLocker lock(&m_mutex);
    return m_access.contains(token) || m_refresh.contains(token);
}

// Arrival times in milliseconds on the emulator's clock, oldest first. The gaps show the client's
// back-off: 100, 300 and 700 mean waits of about 200 and 400.
QList<qint64> ServiceEmulator::requestTimes(const QString &pathPart) const
{
    QMutexLocker lock(&m_mutex);
    QList<qint64> out;
    for (int i = 0; i < m_log.size(); ++i)
        if (m_log[i].contains(pathPart))
            out.append(m_logTimes[i]);
    return out;
}

// Cuts the connection once afterBytes of the body are in. For a Google upload session
// keepPartial() saves those bytes, so the client can resume from them.
void ServiceEmulator::dropNext(const QString &pathPart, qint64 afterBytes, int count)
{
    QMutexLocker lock(&m_mutex);
    m_faults.append({Fault::Drop, pathPart, 0, afterBytes, count, QString(), -1});
}

// Kept as a Status fault with the target in the reason field. A 307 obliges the client to repeat
// the same method and body at the new address.
void ServiceEmulator::redirectNext(const QString &pathPart, const QString &location, int count)
{
    QMutexLocker lock(&m_mutex);
    m_faults.append({Fault::Status, pathPart, 307, 0, count, location, -1});
}

// Leaves matching requests unanswered on an open connection, so the client has to run into its own
// timeout.
void ServiceEmulator::stallNext(const QString &pathPart, int count)
{
    QMutexLocker lock(&m_mutex);
    m_faults.append({Fault::Stall, pathPart, 0, 0, count, QString(), -1});
}

// Puts a folder in place without a request, so it does not show up in the log.
QString ServiceEmulator::addDriveFolder(const QString &name, const QString &parent)
{
    QMutexLocker lock(&m_mutex);
    const QString id = QStringLiteral("f%1").arg(m_next++);
    m_driveFolders.insert(id, {name, parent});
    return id;
}

// Empty for an unknown id.
QString ServiceEmulator::driveFolderName(const QString &id) const
{
    QMutexLocker lock(&m_mutex);
    return m_driveFolders.value(id).first;
}

// Names, not ids, sorted so that the result does not depend on how the folders are stored. Folders
// of the same name appear once each.
QStringList ServiceEmulator::driveFolders() const
{
    QMutexLocker lock(&m_mutex);
    QStringList out;
    for (const auto &f : m_driveFolders)
        out.append(f.first);
    out.sort();
    return out;
}

// Full paths in the spelling they were created with, not the lower-case keys.
QStringList ServiceEmulator::dropboxFolders() const
{
    QMutexLocker lock(&m_mutex);
    return m_dropboxFolders.values();
}

// Returns a copy, so the test can look through it while the server goes on adding uploads.
QList<ServiceEmulator::Upload> ServiceEmulator::uploads() const
{
    QMutexLocker lock(&m_mutex);
    return m_uploads;
}

// Counts requests by their heads, including ones that were failed, dropped or stalled, so retries
// show up in the number.
int ServiceEmulator::requests(const QString &pathPart) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const QString &p : m_log)
        n += p.contains(pathPart) ? 1 : 0;
    return n;
}

#include "ServiceEmulator.moc"
