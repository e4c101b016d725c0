// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UploadTypes.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The one object through which the windows reach the online services. Shared by the whole
// program: getInstance() takes a reference, releaseInstance() gives it back.
class UploadIntf : public QObject
{
    Q_OBJECT
public:
    // The numbers have a gap (0, 1, 2, 6), so they cannot index a four-entry table, and YOUTUBE
    // being 0 means a site cannot be tested for truth.
    enum SOCIALSITE { YOUTUBE = 0, FACEBOOK = 1, DROPBOX = 2, GOOGLEDRIVE = 6 };
    Q_ENUM(SOCIALSITE)

    static UploadIntf *getInstance();

    virtual void releaseInstance() = 0;
    virtual void uploadItems(int mask, const QList<UploadItemData> &items) = 0;
    virtual void uploadFiles(int mask, const QStringList &paths) = 0;
    virtual void stopUpload() = 0;
    virtual int getAccount(SOCIALSITE site, QString &account, QString &accountData, QString &folder,
                           QString &spare) = 0;
    virtual int setAccountName(SOCIALSITE site, const QString &name, const QString &, const QString &) = 0;
    virtual int validate(SOCIALSITE site, const QString &user, const QString &password, const QString &extra) = 0;
    virtual int setPath(SOCIALSITE site, const QString &folder, const QString &, const QString &) = 0;
    virtual void link(SOCIALSITE site) = 0;
    virtual void unlink(SOCIALSITE site) = 0;
    // Starts reading the linked accounts in the background (their key may wait for a
    // keyring), for a page that shows them; the operations that need them start it as well.
    virtual void openAccounts() = 0;

signals:
    void verifyCompleted(UploadIntf::SOCIALSITE siteType, bool isOK, int errCode);
    void startUploadProgress(UploadIntf::SOCIALSITE type, QString fileName);
    void updateUploadProgress(uint percentage);
    void uploadCompleted(UPLOAD_COMPLETE_CODE code);

protected:
    explicit UploadIntf(QObject *parent = nullptr) : QObject(parent) {}
    // Protected, so that a holder of the pointer cannot delete the shared object and has to call
    // releaseInstance().
    ~UploadIntf() override = default;
};
