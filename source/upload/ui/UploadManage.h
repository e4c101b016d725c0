// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ServiceRow.h"
#include "UploadIntf.h"
#include "UploadTypes.h"

#include <QFrame>
#include <QIcon>
#include <QRegularExpression>
#include <QStringList>

#include <memory>

namespace Ui {
class UploadManage;
}
class QLabel;
class QModelIndex;
class QPushButton;
class QStandardItemModel;
class UiProgress;
class UiYouTubeUpload;

// The upload step of the convert-and-upload wizard: the user ticks services, drops files into
// the table and starts the upload; the upload service's progress drives the shared progress
// dialog, and the end of the run is reported by uploadCompleted.
class UploadManage : public QFrame
{
    Q_OBJECT
public:
    explicit UploadManage(QWidget *parent = nullptr);
    ~UploadManage() override;

    void setProgressDialog(UiProgress *dialog);
    void initServices();
    // The wizard is being shown: the accounts behind the rows are read in the background.
    void openAccounts() { m_pUpload->openAccounts(); }
    void startUpload();
    // mask: the conversion page's bits, 1 Google Drive, 2 Dropbox, 4 YouTube.
    void setUploadRequest(int mask, const QStringList &paths, bool addRows);
    void cancelUpload();
    void resetPage();

    // The files to upload, in the order added.
    QStringList uploadList() const { return m_files; }
    UiYouTubeUpload *youTubeDialog() const { return m_pYouTube; }

    // Adds the files a person picked or dropped, with their rows.
    void addPickedFiles(const QStringList &paths);

signals:
    void uploadCompleted(UPLOAD_COMPLETE_CODE code);
    // A row's "Link…" was pressed: the account is linked in the settings window.
    void linkRequested(UploadIntf::SOCIALSITE site);

private slots:
    void on_tableUpload_clicked(const QModelIndex &index);
    void chooseFiles();
    void onReceiveYoutubeUploadOK();
    void onReceiveYoutubeUploadCancel();
    void onReceiveStartUploadProgress(UploadIntf::SOCIALSITE type, QString fileName);
    void onReceiveUpdateUploadProgress(uint percentage);
    void onReceiveUploadComplete(UPLOAD_COMPLETE_CODE code);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupTable();
    void retranslateTable();
    void addFiles(const QStringList &paths, bool addRows);
    void addRow(const QString &path, const QString &extension);
    bool readableFiles(const QStringList &paths);
    QList<ServiceRow> serviceRows() const;

    std::unique_ptr<Ui::UploadManage> m_ui;
    QStandardItemModel *m_pModel = nullptr;
    QLabel *m_pHint = nullptr;
    QPushButton *m_pAddFiles = nullptr;
    QRegularExpression m_pattern{QStringLiteral("BMP|JPG|PNG|MP4|MOV|LUMO")};
    QIcon m_allServicesIcon;
    QIcon m_noYouTubeIcon;
    QIcon m_trashIcon;
    QStringList m_files;
    UiYouTubeUpload *m_pYouTube = nullptr;
    UiProgress *m_pProgress = nullptr;
    UploadIntf *m_pUpload = nullptr;
    QString m_strFileName;
};
