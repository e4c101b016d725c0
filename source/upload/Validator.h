// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SNListeners.h"
#include "SocialNetworkAccount.h"
#include "UploadIntf.h"

#include <QObject>

// Ties a listener to one account check and its self-deletion, so an instance must be created with
// new and not used after validateResult.
class SocialNetwork;

// One account check. Deletes itself once the check has reported.
class Validator : public QObject, public SNAccessJobListener
{
    Q_OBJECT
public:
    Validator(SocialNetwork *network, const SocialNetworkAccount &account);

    int start();
    static int serviceNumber(const QString &serviceName); // -1 for an unknown name

    void jobFailed(SNJob *job, int code) override;
    void jobFinished(SNJob *job, const QVariantMap &result) override;

signals:
    void validatDone(bool ok, int errCode);
    void validateResult(QString serviceName, bool ok, int errCode);
    void tokenAccountChanged(UploadIntf::SOCIALSITE type, QString account);

public slots:
    void handleValidateFail(bool ok, int errCode);

private:
    // Not deleted here; it must outlive the check, because the final report still asks it for the
    // service name.
    SocialNetwork *m_pNetwork;
    // A copy, independent of later changes to the caller's record.
    SocialNetworkAccount m_account;
};
