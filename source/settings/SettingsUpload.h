// SPDX-License-Identifier: GPL-3.0-or-later
// The upload page of the settings window: for Google Drive, Dropbox and YouTube whether an
// account is linked, its name and default folder, and linking or unlinking it. The account
// work is the upload service's; the page only calls it and mirrors its state.
#pragma once

#include "UploadIntf.h"

#include <QFrame>

#include <memory>

namespace Ui {
class SettingsUpload;
}

class QAbstractButton;
class QLabel;

class SettingsUpload : public QFrame
{
    Q_OBJECT

public:
    explicit SettingsUpload(QWidget *parent = nullptr);
    ~SettingsUpload() override;

    // Before each showing: the accounts as the upload service knows them.
    void refresh();
    // The window is being shown: the accounts behind the rows are read in the background.
    void openAccounts() { m_pUpload->openAccounts(); }
    // OK of the window: a pending Dropbox link is checked; the answer may come after the
    // window has closed.
    void finish();
    // Cancel of the window: pending Google Drive and YouTube links are undone.
    void undo();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnGoogleDriveUser_clicked();
    void on_btnDropboxUser_clicked();
    void on_btnYoutubeUser_clicked();
    void on_btnVerify_clicked();
    void validateComplete(UploadIntf::SOCIALSITE site, bool isOK, int errorCode);

private:
    struct Service
    {
        UploadIntf::SOCIALSITE site;
        QAbstractButton *icon;
        QAbstractButton *link;
        QLabel *user;
        QLabel *folder;  // none for YouTube
    };
    Service service(UploadIntf::SOCIALSITE site) const;

    // Shows the account if the service has one; true when it has.
    bool showAccount(const Service &s);
    void linkOrUnlink(const Service &s);
    void unlink(const Service &s);
    void applyLinkTexts();

    std::unique_ptr<Ui::SettingsUpload> ui;
    UploadIntf *m_pUpload = nullptr;
};
