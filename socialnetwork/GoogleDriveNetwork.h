// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SocialNetwork.h"

// Google Drive, API v3. Folders are found by name level by level (ignoring case when no exact
// match exists); the account check authorises in the browser when no account is linked.
class GoogleDriveNetwork : public SocialNetwork
{
public:
    GoogleDriveNetwork();
    SNOAuthConfig oauthConfig(const SNSettings &settings) const override;

    // Shared by the Google services.
    static SNOAuthConfig googleConfig(const SocialNetwork &network, const SNSettings &settings,
                                      const QString &scope);
    static QUrl apiUrl(const SNSettings &settings, const QString &path);
    // Ends a Google grant: the refresh token (or else the access token) is revoked.
    static int revokeGoogle(SNSession &session);

protected:
    bool authorizesOnCheck() const override { return true; }
    void runCheck(SNJob &job, SNSession &session) override;
    void runBrowse(SNJob &job, SNSession &session, const QString &folder) override;
    void runCreateDir(SNJob &job, SNSession &session, const QString &folder) override;
    void runUpload(SNJob &job, SNSession &session, const SNUploadRequest &request) override;
    int runRevoke(SNSession &session) override;

private:
    // Folder id of a path ("" is the root); create: make missing levels. 0, or a code;
    // notFound tells a missing level apart from a failure.
    int resolve(SNSession &session, const QString &folder, bool create, QString &id, bool *notFound = nullptr);
    // Makes one folder under parentId; id receives its id.
    int createFolder(SNSession &session, const QString &name, const QString &parentId, QString &id);
    int children(SNSession &session, const QString &parentId, bool foldersOnly, QList<DirEntry> &out);
};
