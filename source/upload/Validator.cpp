// SPDX-License-Identifier: GPL-3.0-or-later
#include "Validator.h"

#include "DumpLog.h"
#include "SNJob.h"
#include "SocialNetwork.h"

// Runs one account check and turns the listener callbacks into a signal that carries the service's
// name. start() hands the network this object as listener; jobFailed() or jobFinished() then emits
// validatDone. Its queued connection runs handleValidateFail(), which reports the outcome and
// schedules the deletion.
Validator::Validator(SocialNetwork *network, const SocialNetworkAccount &account)
    : m_pNetwork(network), m_account(account)
{
    // Queued, so that the report and the deletion wait until the job's callback has returned.
    connect(this, &Validator::validatDone, this, &Validator::handleValidateFail, Qt::QueuedConnection);
}

int Validator::start()
{
    return m_pNetwork->verifyAccount(m_account, 0, this);
}

int Validator::serviceNumber(const QString &serviceName)
{
    if (serviceName == QLatin1String("DropboxOAuth"))
        return UploadIntf::DROPBOX;
    if (serviceName == QLatin1String("Facebook"))
        return UploadIntf::FACEBOOK;
    if (serviceName == QLatin1String("Googledrive"))
        return UploadIntf::GOOGLEDRIVE;
    if (serviceName == QLatin1String("YouTube"))
        return UploadIntf::YOUTUBE;
    return -1;
}

void Validator::jobFailed(SNJob *job, int code)
{
    if (job && !job->failureReason().isEmpty())
        DUMP_LOG(LOG_TRACE, "account check of %s failed: %s", qPrintable(m_pNetwork->serviceName()),
                 qPrintable(job->failureReason()));
    emit validatDone(false, code);
}

void Validator::jobFinished(SNJob *, const QVariantMap &result)
{
    const QString account = result.value(QStringLiteral("account")).toString();
    if (!account.isEmpty()) {
        const int number = serviceNumber(m_pNetwork->serviceName());
        // YOUTUBE is 0, so zero must pass; -1 must not be cast to a site.
        if (number >= 0)
            emit tokenAccountChanged(UploadIntf::SOCIALSITE(number), account);
    }
    emit validatDone(true, 0);
}

// Runs for successful checks too, whatever its name says.
void Validator::handleValidateFail(bool ok, int errCode)
{
    emit validateResult(m_pNetwork->serviceName(), ok, errCode);
    deleteLater();
}
