// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiYouTubeUploadItem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <memory>

namespace Ui {
class UiYouTubeUpload;
}

// Asks a title, description, keywords and permission for each video before it goes to
// YouTube: one row per MP4 file, and an editing area for the chosen row.
class UiYouTubeUpload : public QFrame
{
    Q_OBJECT
public:
    // What YouTube accepts.
    static constexpr int kTitleMax = 100;          // characters
    static constexpr int kDescriptionMaxBytes = 5000; // bytes of UTF-8
    static constexpr int kKeywordsMax = 500;       // characters in all

    explicit UiYouTubeUpload(QWidget *parent = nullptr);
    ~UiYouTubeUpload() override;

    // Adds a row for each MP4 file of paths; true when at least one was added.
    bool setFiles(const QStringList &paths);
    // The rows' details in order; empties the dialog.
    QList<YouTubeItemRecord> takeItems();
    void removeItems();

    // The description as it is stored: without angle brackets and cut to what YouTube takes.
    static QString cleanDescription(const QString &text);
    // The description with the chapter stamps after it, within YouTube's limit: the user's
    // text is cut, never the stamps.
    static QString descriptionWithChapters(const QString &description, const QString &chapters);

signals:
    void btnOKclicked();
    void btnCancelclicked();

private slots:
    void on_lineEditTitle_textChanged(const QString &arg1);
    void on_textEditDescription_textChanged();
    void on_lineEditKeyword_textChanged(const QString &arg1);
    void on_cbxPermission_currentIndexChanged(int index);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void onItemClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QList<UiYouTubeUploadItem *> rows() const;
    void updateOkButton();
    static QString cutToBytes(const QString &text, int maxBytes);

    std::unique_ptr<Ui::UiYouTubeUpload> m_ui;
    QRegularExpression m_filePattern{QStringLiteral("MP4")};
    QButtonGroup m_group;
    UiYouTubeUploadItem *m_pChosen = nullptr;
    QCheckBox *m_pChapters = nullptr;
};
