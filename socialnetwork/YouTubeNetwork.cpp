// SPDX-License-Identifier: GPL-3.0-or-later
#include "YouTubeNetwork.h"

#include "GoogleDriveNetwork.h"
#include "GoogleUpload.h"
#include "SNErrors.h"
#include "SNJob.h"
#include "SNSession.h"

#include <QJsonArray>

// Checks a YouTube account, uploads videos and revokes the grant, with the Google parts shared
// with Drive taken from GoogleDriveNetwork and GoogleUpload. The base class calls the run methods
// on a job's thread with an authorised session, or for runRevoke one holding the removed account's
// tokens. The check stores the channel title and id as the account; an upload builds the video's
// metadata and leaves the transfer to GoogleUpload.
YouTubeNetwork::YouTubeNetwork() : SocialNetwork(QStringLiteral("youtube"), QStringLiteral("YouTube")) {}

// runCheck needs the read-only scope to list the channel, and runUpload needs the upload scope.
SNOAuthConfig YouTubeNetwork::oauthConfig(const SNSettings &settings) const
{
    return GoogleDriveNetwork::googleConfig(
        *this, settings,
        QStringLiteral("https://www.googleapis.com/auth/youtube.upload https://www.googleapis.com/auth/youtube.readonly"));
}

QStringList YouTubeNetwork::tags(const QStringList &keywords)
{
    // The keywords come as one text; commas separate the tags.
    QStringList out;
    // Blank pieces are dropped and duplicates kept: "cats, dogs,,cats" gives "cats", "dogs",
    // "cats".
    for (const QString &k : keywords)
        for (const QString &t : k.split(QLatin1Char(',')))
            if (!t.trimmed().isEmpty())
                out.append(t.trimmed());
    return out;
}

void YouTubeNetwork::runCheck(SNJob &job, SNSession &session)
{
    QUrl url = GoogleDriveNetwork::apiUrl(session.settings(), QStringLiteral("/youtube/v3/channels"));
    url.setQuery(QStringLiteral("part=snippet&mine=true"));
    const SNReply r = session.call("GET", url, {}, {});
    if (!r.ok()) {
        job.fail(r, r.checkFailureCode());
        return;
    }
    // A reply without items gives an empty object here, so title and id become empty strings. The
    // check still succeeds, and the result just lacks "account".
    const QJsonObject channel = r.json().value(QStringLiteral("items")).toArray().first().toObject();
    const QString title = channel.value(QStringLiteral("snippet")).toObject().value(QStringLiteral("title")).toString();
    session.rememberAccount(title, channel.value(QStringLiteral("id")).toString());
    QVariantMap result;
    if (!title.isEmpty())
        result.insert(QStringLiteral("account"), title);
    job.finish(result);
}

int YouTubeNetwork::runRevoke(SNSession &session)
{
    return GoogleDriveNetwork::revokeGoogle(session);
}

// Required by the base class; it fails the job because each run method has to end it.
void YouTubeNetwork::runBrowse(SNJob &job, SNSession &, const QString &)
{
    job.fail(SN_ERR_NOT_SUPPORTED);
}

void YouTubeNetwork::runCreateDir(SNJob &job, SNSession &, const QString &)
{
    job.fail(SN_ERR_NOT_SUPPORTED);
}

void YouTubeNetwork::runUpload(SNJob &job, SNSession &session, const SNUploadRequest &request)
{
    // The folder argument has no meaning on YouTube.
    const bool isPrivate = request.parameters.value(QStringLiteral("private")) == QLatin1String("true");
    QJsonObject snippet{{QStringLiteral("title"), request.title}, {QStringLiteral("description"), request.description}};
    const QStringList t = tags(request.keywords);
    if (!t.isEmpty())
        snippet.insert(QStringLiteral("tags"), QJsonArray::fromStringList(t));
    // Only the exact text "true" makes the video private. "True", "1" or a missing parameter makes
    // it public.
    const QJsonObject meta{{QStringLiteral("snippet"), snippet},
                           {QStringLiteral("status"),
                            QJsonObject{{QStringLiteral("privacyStatus"),
                                         isPrivate ? QStringLiteral("private") : QStringLiteral("public")}}}};
    QUrl url = GoogleDriveNetwork::apiUrl(session.settings(), QStringLiteral("/upload/youtube/v3/videos"));
    // Names the two groups present in the metadata; it has to change along with them, as YouTube
    // sets only the parts listed here.
    url.setQuery(QStringLiteral("part=snippet,status"));
    GoogleUpload::run(job, session, url, meta, request.path);
}
