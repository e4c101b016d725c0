// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SocialNetwork.h"

// YouTube, Data API v3: the channel title is the account; videos only, no folders.
class YouTubeNetwork : public SocialNetwork
{
public:
    YouTubeNetwork();
    SNOAuthConfig oauthConfig(const SNSettings &settings) const override;

    // Splits at commas and trims each piece; the result may be empty, and the upload then leaves
    // the tags out.
    static QStringList tags(const QStringList &keywords);

protected:
    bool authorizesOnCheck() const override { return true; }
    // Makes both photo calls return SN_ERR_NOT_SUPPORTED without starting a job.
    bool acceptsPhotos() const override { return false; }
    // startJob refuses folder calls because of this, so runBrowse and runCreateDir are normally
    // not reached.
    bool hasFolders() const override { return false; }
    void runCheck(SNJob &job, SNSession &session) override;
    void runBrowse(SNJob &job, SNSession &, const QString &) override;
    void runCreateDir(SNJob &job, SNSession &, const QString &) override;
    void runUpload(SNJob &job, SNSession &session, const SNUploadRequest &request) override;
    int runRevoke(SNSession &session) override;
};
