// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsUpload.h"

#include "ui_SettingsUpload.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>

namespace {
// Mirrors the upload service's accounts in one row of widgets per site, which service() looks up.
// The widgets themselves hold the state: text in the user label means linked, and a disabled link
// button means a link is pending. linkOrUnlink starts a link, and the verify button,
// validateComplete or refresh ends the wait. finish and undo deal with links still pending when
// the window is closed by OK or Cancel.
const UploadIntf::SOCIALSITE kOrder[] = {UploadIntf::GOOGLEDRIVE, UploadIntf::DROPBOX, UploadIntf::YOUTUBE};
}

SettingsUpload::SettingsUpload(QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::SettingsUpload>()), m_pUpload(UploadIntf::getInstance())
{
    ui->setupUi(this);
    // Services never linked show "Link" from the start, not only after a language change.
    applyLinkTexts();
    // Has to follow applyLinkTexts, since it puts "Unlink" on the rows that have an account.
    refresh();
    connect(m_pUpload, &UploadIntf::verifyCompleted, this, &SettingsUpload::validateComplete);
}

SettingsUpload::~SettingsUpload()
{
    // Pairs with getInstance() in the constructor; m_pUpload must not be used after this.
    m_pUpload->releaseInstance();
}

SettingsUpload::Service SettingsUpload::service(UploadIntf::SOCIALSITE site) const
{
    switch (site) {
    case UploadIntf::GOOGLEDRIVE:
        return {site, ui->btnIconGoogleDrive, ui->btnGoogleDriveUser, ui->labelGoogleDriveUser,
                ui->labelGoogleDriveFolder};
    case UploadIntf::DROPBOX:
        return {site, ui->btnIconDropbox, ui->btnDropboxUser, ui->labelDropboxUser, ui->labelDropboxFolder};
    default:
        // YouTube has no folder label, so users of Service must test folder for null.
        return {UploadIntf::YOUTUBE, ui->btnIconYoutube, ui->btnYoutubeUser, ui->labelYoutubeUser, nullptr};
    }
}

bool SettingsUpload::showAccount(const Service &s)
{
    QString account, accountData, folder, spare;
    m_pUpload->getAccount(s.site, account, accountData, folder, spare);
    // Without an account the row is left untouched; the callers decide what to do with the icon.
    if (account.isEmpty())
        return false;
    s.icon->setEnabled(true);
    s.link->setText(tr("Unlink"));
    s.user->setText(account);
    if (s.folder)
        s.folder->setText(tr("Folder:") + folder);
    return true;
}

void SettingsUpload::refresh()
{
    for (UploadIntf::SOCIALSITE site : kOrder) {
        const Service s = service(site);
        if (!showAccount(s))
            s.icon->setEnabled(false);
        // Also ends a pending state left over from an earlier showing.
        s.link->setEnabled(true);
    }
}

void SettingsUpload::linkOrUnlink(const Service &s)
{
    // The user label decides, not the button's text, which changes with the language.
    if (!s.user->text().isEmpty()) {
        unlink(s);
        return;
    }
    // Stays disabled while the link is pending.
    s.link->setEnabled(false);
    m_pUpload->link(s.site);
}

void SettingsUpload::unlink(const Service &s)
{
    m_pUpload->unlink(s.site);
    m_pUpload->setAccountName(s.site, QString(), QString(), QString());
    if (s.site == UploadIntf::DROPBOX)
        m_pUpload->setPath(UploadIntf::DROPBOX, QString(), QString(), QString());
    s.icon->setEnabled(false);
    // Clearing the label is what makes the next click link again instead of unlinking.
    s.user->clear();
    if (s.folder)
        s.folder->clear();
    s.link->setText(tr("Link"));
}

void SettingsUpload::on_btnGoogleDriveUser_clicked()
{
    linkOrUnlink(service(UploadIntf::GOOGLEDRIVE));
}

void SettingsUpload::on_btnDropboxUser_clicked()
{
    linkOrUnlink(service(UploadIntf::DROPBOX));
}

void SettingsUpload::on_btnYoutubeUser_clicked()
{
    linkOrUnlink(service(UploadIntf::YOUTUBE));
}

void SettingsUpload::on_btnVerify_clicked()
{
    for (UploadIntf::SOCIALSITE site : kOrder) {
        const Service s = service(site);
        // An enabled button means nothing is pending for this site.
        if (s.link->isEnabled())
            continue;
        if (site == UploadIntf::DROPBOX) {
            // The row is updated later, when the answer reaches validateComplete; the other two
            // sites are read at once.
            m_pUpload->validate(UploadIntf::DROPBOX, QString(), QString(), QString());
        } else {
            showAccount(s);
            s.link->setEnabled(true);
        }
    }
}

void SettingsUpload::validateComplete(UploadIntf::SOCIALSITE site, bool isOK, int errorCode)
{
    Q_UNUSED(errorCode);
    if (site == UploadIntf::GOOGLEDRIVE || site == UploadIntf::YOUTUBE) {
        if (!isOK) {
            setCursor(Qt::ArrowCursor);
            QMessageBox::warning(nullptr, QCoreApplication::translate("QObject", "Warning"),
                                 tr("The username or password is incorrect"));
        }
        // Google Drive and YouTube rows are not touched here, whatever the result.
        return;
    }
    if (site != UploadIntf::DROPBOX)
        return;
    const Service s = service(UploadIntf::DROPBOX);
    if (!isOK)
        setCursor(Qt::ArrowCursor);
    // On failure showAccount is skipped, so the row's texts stay and only the icon is greyed. The
    // button is enabled below in either case, which ends the pending state.
    if (!isOK || !showAccount(s))
        s.icon->setEnabled(false);
    s.link->setEnabled(true);
}

void SettingsUpload::finish()
{
    if (!ui->btnDropboxUser->isEnabled())
        m_pUpload->validate(UploadIntf::DROPBOX, QString(), QString(), QString());
}

// unlink leaves the buttons disabled; refresh() enables them before the next showing.
void SettingsUpload::undo()
{
    if (!ui->btnGoogleDriveUser->isEnabled())
        unlink(service(UploadIntf::GOOGLEDRIVE));
    if (!ui->btnYoutubeUser->isEnabled())
        unlink(service(UploadIntf::YOUTUBE));
}

void SettingsUpload::applyLinkTexts()
{
    for (UploadIntf::SOCIALSITE site : kOrder) {
        const Service s = service(site);
        s.link->setText(s.user->text().isEmpty() ? tr("Link") : tr("Unlink"));
    }
}

void SettingsUpload::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This can put the form's own texts back on the link buttons, so applyLinkTexts has to
        // follow.
        ui->retranslateUi(this);
        applyLinkTexts();
    }
    QFrame::changeEvent(event);
}
