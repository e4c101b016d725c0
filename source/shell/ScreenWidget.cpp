#include "ScreenWidget.h"

#include <QPaintEvent>
#include <QPainter>

ScreenWidget::ScreenWidget(QWidget *parent) : QWidget(parent)
{
    // Every pixel is painted each time: no background fill before, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWidget::setSource(Grab grab)
{
    m_grab = std::move(grab);
    update();
}

void ScreenWidget::screenUpdated(const QRect &rect)
{
    update(rect.isValid() ? rect : this->rect());
}

void ScreenWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Rectangle by rectangle: reports of far apart places copy nothing in between.
    for (const QRect &area : event->region()) {
        const QImage part = m_grab ? m_grab(area) : QImage();
        const QRect got(part.offset(), part.size());
        if (part.isNull() || got != area)
            painter.fillRect(area, Qt::black);
        if (!part.isNull())
            painter.drawImage(got.topLeft(), part);
    }
}
