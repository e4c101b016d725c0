#include "Snapshot.h"

#include "ui_Snapshot.h"

#include <QPixmap>

namespace {
constexpr int kShowMs = 2000;
}

Snapshot::Snapshot(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::Snapshot>())
{
    ui->setupUi(this);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShowMs);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

Snapshot::~Snapshot() = default;

void Snapshot::showPicture(const QImage &image)
{
    if (image.isNull())
        return;
    ui->label->setPixmap(QPixmap::fromImage(image));
    m_timer.start();
    show();
    raise();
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
    return folder + when.toString(QStringLiteral("/yyyyMMdd_hhmmss")) + extensionFor(format);
}
