// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnail of the last snapshot, shown for two seconds in the window's corner.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class Snapshot;
}

class Snapshot : public QWidget
{
    Q_OBJECT

public:
    explicit Snapshot(QWidget *parent = nullptr);
    ~Snapshot() override;

    // Shows image for two seconds; a null image shows nothing.
    void showPicture(const QImage &image);
    // A line under the picture for a few seconds (where the snapshot went).
    void showCaption(const QString &text);
    QLabel *caption() const { return m_pCaption; }

    // ".bmp", ".jpg" or ".png" for format 0, 1, 2; ".bmp" for anything else.
    static QString extensionFor(int format);
    // folder + "/yyyyMMdd_hhmmss" + extension.
    static QString fileNameFor(const QString &folder, int format, const QDateTime &when);

    QTimer *timer() { return &m_timer; }

private:
    std::unique_ptr<Ui::Snapshot> ui;
    QTimer m_timer;
    QLabel *m_pCaption = nullptr;
    QTimer m_captionTimer;
};
