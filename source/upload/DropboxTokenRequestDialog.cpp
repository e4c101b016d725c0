// SPDX-License-Identifier: GPL-3.0-or-later
#include "DropboxTokenRequestDialog.h"

#include "SNJob.h"
#include "SocialNetwork.h"
#include "ui_DropboxTokenRequestDialog.h"

#include <QDesktopServices>
#include <QUrl>

DropboxTokenRequestDialog::DropboxTokenRequestDialog(SocialNetwork *network, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::DropboxTokenRequestDialog>()), m_pNetwork(network)
{
    m_ui->setupUi(this);
}

DropboxTokenRequestDialog::~DropboxTokenRequestDialog() = default;

int DropboxTokenRequestDialog::run(const SocialNetworkAccount &account)
{
    m_account = account;
    m_ui->lblStatus->setText(QObject::tr("Connecting"));
    return exec();
}

QString DropboxTokenRequestDialog::status() const
{
    return m_ui->lblStatus->text();
}

void DropboxTokenRequestDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A later show event, for instance after the window was minimised, must not start a second
    // request.
    if (m_bStarted || m_bAbandoned)
        return;
    m_bStarted = true;
    m_nStartResult = m_pNetwork ? m_pNetwork->requestToken(m_account, 0, this) : -1;
    if (m_nStartResult < 0) {
        const int code = m_nStartResult;
        // Queued because show events arrive before exec() has entered its event loop, where done()
        // could not end it yet. Without a network, -1 travels through onFailed() and becomes the
        // result of run().
        QMetaObject::invokeMethod(this, [this, code] { onFailed(code); }, Qt::QueuedConnection);
    }
}

void DropboxTokenRequestDialog::jobConnecting(SNJob *)
{
    QMetaObject::invokeMethod(this, [this] { m_ui->lblStatus->setText(QObject::tr("Connecting") + QStringLiteral("...")); },
                              Qt::QueuedConnection);
}

void DropboxTokenRequestDialog::jobRunning(SNJob *)
{
    QMetaObject::invokeMethod(this, [this] { m_ui->lblStatus->setText(QObject::tr("Request token...")); },
                              Qt::QueuedConnection);
}

void DropboxTokenRequestDialog::jobFailed(SNJob *, int code)
{
    QMetaObject::invokeMethod(this, [this, code] { onFailed(code); }, Qt::QueuedConnection);
}

void DropboxTokenRequestDialog::jobFinished(SNJob *job, const QVariantMap &result)
{
    // The job lives on (waiting for the browser) until after this call has been handled.
    QMetaObject::invokeMethod(this, [this, job, result] { onFinished(job, result); }, Qt::QueuedConnection);
}

void DropboxTokenRequestDialog::reject()
{
    m_bAbandoned = true;
    QDialog::reject();
    // A started request still holds this dialog as its listener, so deletion is left to the report
    // that is yet to come.
    if (m_bReported || !m_bStarted)
        deleteLater();
}

void DropboxTokenRequestDialog::onFailed(int code)
{
    m_bReported = true;
    if (m_bAbandoned) {
        deleteLater();
        return;
    }
    m_ui->lblStatus->setText(QObject::tr("Request token Failed!"));
    done(code);
    deleteLater();
}

void DropboxTokenRequestDialog::onFinished(SNJob *job, const QVariantMap &result)
{
    m_bReported = true;
    if (m_bAbandoned) {
        // Closed by the user: no browser, and no listener left waiting for it.
        if (job)
            job->cancel();
        deleteLater();
        return;
    }
    m_ui->lblStatus->setText(QObject::tr("Request token Complete!"));
    if (result.contains(QStringLiteral("redirect")))
        QDesktopServices::openUrl(QUrl(result.value(QStringLiteral("redirect")).toString()));
    done(0);
    deleteLater();
}
