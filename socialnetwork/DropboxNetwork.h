// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SNHttp.h"
#include "SocialNetwork.h"

// Dropbox, API v2. Authorisation starts with requestToken (the caller opens the address);
// large files go through an upload session.
class DropboxNetwork : public SocialNetwork
{
public:
    DropboxNetwork();
    SNOAuthConfig oauthConfig(const SNSettings &settings) const override;

    static QString remotePath(const QString &folder);
    static QByteArray headerJson(const QJsonObject &o);
    static QByteArray contentHash(QIODevice &file);

protected:
    bool authorizesOnCheck() const override { return false; }
    void runCheck(SNJob &job, SNSession &session) override;
    void runBrowse(SNJob &job, SNSession &session, const QString &folder) override;
    void runCreateDir(SNJob &job, SNSession &session, const QString &folder) override;
    void runUpload(SNJob &job, SNSession &session, const SNUploadRequest &request) override;
    int runRevoke(SNSession &session) override;

private:
    // Whether the file at path has the content hash; metadata gets the service's answer.
    bool holds(SNSession &session, const QString &path, const QByteArray &hash, SNReply &metadata);
    SNReply rpc(SNSession &session, const QString &endpoint, const QJsonObject &args);
    SNReply content(SNSession &session, const QString &endpoint, const QJsonObject &args,
                    const QByteArray &data, const SNHttp::Progress &progress);
};
