// SPDX-License-Identifier: GPL-3.0-or-later
#include "Snapshot.h"

#include "ui_Snapshot.h"

#include <QLabel>
#include <QPixmap>

namespace {
constexpr int kShowMs = 2000;
// Long enough to read a path.
constexpr int kCaptionMs = 4000;
constexpr int kCaptionWidth = 600;
}

// Thumbnail and caption each have a single-shot timer that hides them. The caption belongs to the
// parent when there is one, so hiding the thumbnail does not hide it.
Snapshot::Snapshot(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::Snapshot>())
{
    ui->setupUi(this);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShowMs);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    hide();

    // Beside the thumbnail, on the window itself: the path is wider than the picture.
    m_pCaption = new QLabel(parent ? parent : this);
    m_pCaption->setObjectName(QStringLiteral("snapshotCaption"));
    m_pCaption->setStyleSheet(QStringLiteral("QLabel{color:white;background-color:rgba(0,0,0,170);padding:4px;}"));
    m_pCaption->setWordWrap(true);
    m_pCaption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pCaption->hide();
    m_captionTimer.setSingleShot(true);
    m_captionTimer.setInterval(kCaptionMs);
    connect(&m_captionTimer, &QTimer::timeout, m_pCaption, &QWidget::hide);
}

Snapshot::~Snapshot() = default;

void Snapshot::showPicture(const QImage &image)
{
    if (image.isNull())
        return;
    ui->label->setPixmap(QPixmap::fromImage(image));
    // Starting a running timer restarts it, so a new picture gets its full time.
    m_timer.start();
    show();
    raise();
}

void Snapshot::showCaption(const QString &text)
{
    m_pCaption->setText(text);
    // The width is fixed before adjustSize(), which then finds the height the wrapped text needs.
    m_pCaption->setFixedWidth(kCaptionWidth);
    m_pCaption->adjustSize();
    // pos() is in the parent's coordinates, the same ones the caption uses as the parent's child,
    // so no mapping is needed.
    m_pCaption->move(pos().x(), pos().y() + height());
    m_pCaption->show();
    m_pCaption->raise();
    m_captionTimer.start();
}

QString Snapshot::extensionFor(int format)
{
    switch (format) {
    case 1:
        return QStringLiteral(".jpg");
    case 2:
        return QStringLiteral(".png");
    default:
        return QStringLiteral(".bmp");
    }
}

QString Snapshot::fileNameFor(const QString &folder, int format, const QDateTime &when)
{
    // Without an AM/PM mark, hh counts 24 hours: two in the afternoon is written as 14.
    return folder + when.toString(QStringLiteral("/yyyyMMdd_hhmmss")) + extensionFor(format);
}
