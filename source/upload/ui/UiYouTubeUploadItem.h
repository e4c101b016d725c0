// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QToolButton>

#include <memory>

namespace Ui {
class UiYouTubeUploadItem;
}

// The details of one video for YouTube, as the dialog's row holds them.
struct YouTubeItemRecord
{
    QString path;
    QString title;
    QString keywords;
    int permission = 0; // 0 public, 1 private
    QString description;
    // The video's own chapters as YouTube time stamps, one per line; empty when it has none
    // that YouTube would take. addChapters: append them to the description.
    QString chapters;
    bool addChapters = false;
};

// One row of the YouTube details dialog: a checkable button showing a video's details.
class UiYouTubeUploadItem : public QToolButton
{
    Q_OBJECT
public:
    UiYouTubeUploadItem(const QString &path, bool whiteBackground, QWidget *parent = nullptr);
    ~UiYouTubeUploadItem() override;

    void setTitle(const QString &title);
    void setDescription(const QString &description);
    void setKeyword(const QString &keywords);
    void setPermission(int permission);
    void setAddChapters(bool add) { m_record.addChapters = add && !m_record.chapters.isEmpty(); }

    const YouTubeItemRecord &record() const { return m_record; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showPermission();
    void alignCaptions();

    std::unique_ptr<Ui::UiYouTubeUploadItem> m_ui;
    YouTubeItemRecord m_record;
};
