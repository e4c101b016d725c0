// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UploadIntf.h"

#include <QMutex>

class IfUploadManager;

// The service interface's implementation: owns the engine, forwards every operation to it
// and re-emits its signals. One reference-counted instance per process.
class IfUploadImpl : public UploadIntf
{
    Q_OBJECT
public:
    static IfUploadImpl *getInstance();
    // For tests: the live instance's reference count, 0 when there is none.
    static int instanceCount();

    void releaseInstance() override;
    void uploadItems(int mask, const QList<UploadItemData> &items) override;
    void uploadFiles(int mask, const QStringList &paths) override;
    void stopUpload() override;
    int getAccount(SOCIALSITE site, QString &account, QString &accountData, QString &folder, QString &spare) override;
    int setAccountName(SOCIALSITE site, const QString &name, const QString &a, const QString &b) override;
    int validate(SOCIALSITE site, const QString &user, const QString &password, const QString &extra) override;
    int setPath(SOCIALSITE site, const QString &folder, const QString &a, const QString &b) override;
    void link(SOCIALSITE site) override;
    void unlink(SOCIALSITE site) override;
    void openAccounts() override;

    IfUploadManager *engine() const { return m_pEngine; }

private:
    IfUploadImpl();
    ~IfUploadImpl() override;

    IfUploadManager *m_pEngine;
    int m_nRefs = 1;
};
