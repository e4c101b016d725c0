// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SNListeners.h"
#include "SocialNetworkAccount.h"

#include <QWidget>

class SocialNetwork;

// Makes sure the upload folder exists: browses it level by level from "/" and creates the
// whole folder in one job when a level is missing. Never shown; deletes itself at the end.
class FolderChecker : public QWidget, public SNDirBrowseJobHandler, public SNUploadJobListener
{
    Q_OBJECT
public:
    FolderChecker(SocialNetwork *network, const SocialNetworkAccount &account, const QString &folder,
                  QWidget *parent = nullptr);

    void start();

    void dirListed(SNJob *job, const QList<DirEntry> &entries) override;
    void jobFinished(SNJob *job, const QVariantMap &result) override;
    void jobFailed(SNJob *job, int code) override;

signals:
    void checkOver();
    // A listing or creation failed (or could not start); the folder is not known to exist.
    void checkFailed(int code);

private:
    void browse();
    void fail(int code);

    SocialNetwork *m_pNetwork;
    SocialNetworkAccount m_account;
    QString m_strFolder;
    QString m_strBrowsed = QStringLiteral("/");
    int m_nLevel = 0;
    SNJob *m_pJob = nullptr;
};
