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
    const QRect area = event->rect();
    const QImage screen = m_grab ? m_grab() : QImage();
    const QRect source = area.intersected(screen.rect());
    if (source != area)
        painter.fillRect(area, Qt::black);
    if (!source.isEmpty())
        painter.drawImage(source.topLeft(), screen, source);
}
