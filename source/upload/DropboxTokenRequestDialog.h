// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SNListeners.h"
#include "SocialNetworkAccount.h"

#include <QDialog>

#include <memory>

namespace Ui {
class DropboxTokenRequestDialog;
}
class SocialNetwork;

// First step of linking Dropbox: asks the library for the authorisation address and opens it
// in the browser. Library callbacks are carried over to the GUI thread before touching widgets.
class DropboxTokenRequestDialog : public QDialog, public SNAccessJobListener
{
    Q_OBJECT
public:
    DropboxTokenRequestDialog(SocialNetwork *network, QWidget *parent = nullptr);
    ~DropboxTokenRequestDialog() override;

    int run(const SocialNetworkAccount &account);
    QString status() const;

    void jobConnecting(SNJob *job) override;
    void jobRunning(SNJob *job) override;
    void jobFailed(SNJob *job, int code) override;
    void jobFinished(SNJob *job, const QVariantMap &result) override;

    // Escape or closing: the browser is not opened any more, and the dialog goes once its
    // job has reported.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onFailed(int code);
    void onFinished(SNJob *job, const QVariantMap &result);

    std::unique_ptr<Ui::DropboxTokenRequestDialog> m_ui;
    SocialNetwork *m_pNetwork;
    SocialNetworkAccount m_account;
    int m_nStartResult = 0;
    bool m_bStarted = false;
    bool m_bReported = false;
    bool m_bAbandoned = false;
};
