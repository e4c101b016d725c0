// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressState.h"
#include "UploadIntf.h"
#include "UploadTypes.h"

#include <QFrame>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class ConvertAndUpload;
}
class LumoConvert;
class UiProgress;
class UploadManage;

// The window behind the main window's convert button: a conversion page and an upload page,
// one progress dialog for both, and an upload chained after a conversion when services were
// ticked. Each run ends with one message, after which both pages are empty again.
class ConvertAndUpload : public QFrame
{
    Q_OBJECT
public:
    explicit ConvertAndUpload(QWidget *parent = nullptr);
    ~ConvertAndUpload() override;

    // The accounts may have changed in the settings window.
    void refreshServices();
    bool setFile(const QString &path);

    LumoConvert *convertPage() const;
    UploadManage *uploadPage() const;
    UiProgress *progressDialog() const { return m_pProgress; }

signals:
    // A service row's "Link…": the main window opens the settings window's upload page.
    void linkRequested(UploadIntf::SOCIALSITE site);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void onProgressCanceling(PROGRESS_STATE state);
    void onConvertCompleted();
    void onUploadCompleted(UPLOAD_COMPLETE_CODE code);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    // At least the form's size, more when a language's texts need it.
    void fitContents();
    // Damaged bytes the recording's scan passed over.
    static quint64 skippedBytesOf(const QString &source);

    std::unique_ptr<Ui::ConvertAndUpload> m_ui;
    UiProgress *m_pProgress = nullptr;
    QStringList m_uploadFiles;  // of the upload under way, for its final message
};
